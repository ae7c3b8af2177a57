#include "tests/support/test_main.h"

#include <gmock/gmock.h>

#include <utility>

#include "configuration.h"
#include "context_state.h"
#include "hardware_caps.h"

namespace tarno {

void restart_layer() {
  current_state = nullptr;
  delete std::exchange(default_state, nullptr);
  reset_gles();
  context_state_init_default();
}

namespace {

// Starts every test as start-up leaves the layer, whatever ran before it in this process.
class layer_resetter : public testing::EmptyTestEventListener {
  void OnTestStart(const testing::TestInfo& /*test*/) override {
    configuration = initial_configuration_;
    hardware_caps = initial_caps_;
    restart_layer();
  }

  const configuration_record initial_configuration_ = configuration;
  const hardware_caps_record initial_caps_ = hardware_caps;
};

}  // namespace
}  // namespace tarno

// Under AddressSanitizer: tests raise fatal signals on purpose, and expect their default action. The runtime's
// guess at where a dynamic TLS block begins reads a wrong header when glibc's block happens to sit 16 bytes into a
// page, and the leak checker then crashes scanning that range at exit; the driver's TLS is of no interest to it.
// NOLINTNEXTLINE(bugprone-reserved-identifier)
extern "C" const char* __asan_default_options() {
  return "handle_segv=0:handle_sigbus=0:handle_sigfpe=0:allocator_may_return_null=1:intercept_tls_get_addr=0";
}

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  if (tarno::run_requested_child_body(argc, argv)) return 0;
#ifdef TARNO_REFERENCE
  tarno::register_scene_tests();
#endif
  testing::UnitTest::GetInstance()->listeners().Append(new tarno::layer_resetter);
  return RUN_ALL_TESTS();
}
