/*
 * Hands the command line to run_workload and returns its exit status.
 */
#include "bench/workloads.h"

int main(int argc, char** argv) { return tarno::run_workload(tarno::driver_api::TARNO_DRIVER_API, argc, argv); }
