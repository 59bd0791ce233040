// The command line of a benchmark program and its way of failing.
#pragma once

#include <exception>

#include <CLI/CLI.hpp>
#include <fmt/core.h>

namespace Bench {

// Parses the command line, then runs the benchmark; a failure is printed and exits with 1.
template <class Run>
int Main(CLI::App& parser, int argc, char** argv, Run run) {
    CLI11_PARSE(parser, argc, argv);
    try {
        return run();
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}

}  // namespace Bench
