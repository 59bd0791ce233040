// The processor time that a benchmark takes, and that another process, such as the display server, takes meanwhile.
#pragma once

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>

#include <fmt/core.h>
#include <sys/resource.h>
#include <unistd.h>

namespace Bench {

// The user and system time of every thread that the process has had.
inline double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](timeval time) { return double(time.tv_sec) + double(time.tv_usec) / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// The user and system time that another process has taken, from its line in /proc; 0 when it cannot be read.
inline double ProcessorSecondsOf(int pid) {
    std::ifstream file(fmt::format("/proc/{}/stat", pid));
    std::string line;
    std::getline(file, line);
    // The name, in brackets, may hold spaces; the times are the 12th and 13th fields after it.
    std::istringstream fields(line.substr(std::min(line.rfind(')') + 1, line.size())));
    std::string field;
    double ticks = 0;
    for (int index = 0; index < 13 && fields >> field; ++index) {
        if (index >= 11) ticks += std::stod(field);
    }
    return ticks / double(sysconf(_SC_CLK_TCK));
}

}  // namespace Bench
