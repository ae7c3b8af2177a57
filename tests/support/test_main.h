// What the main function of the test programs needs from the fixtures.
#pragma once

namespace tarno {

// Gives the layer a GLES that nothing has used yet: each test program defines it for its kind of GLES.
void reset_gles();

// A new context_state over a new GLES, under the configuration as it stands.
void restart_layer();

// Only in the program that has the real driver.
void register_scene_tests();

// Runs the body that the command line names, if this process is the child of a test.
bool run_requested_child_body(int argc, char** argv);

}  // namespace tarno
