// gaugehost: runs gauge modules without the simulator.
//
//   gaugehost run SCENARIO [--gauges DIR] [--workdir DIR] [--pictures DIR]
//   gaugehost list MODULE [--gauges DIR]
//
// The gauges folder defaults to the folder of gaugehost itself; the simulator's working
// folder defaults to a fresh temporary one.

#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>

#include "host/picture.h"
#include "host/scenario.h"

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#endif

namespace fs = std::filesystem;

namespace {

int usage() {
  std::cerr << "usage: gaugehost run SCENARIO [--gauges DIR] [--workdir DIR] [--pictures DIR]\n"
               "       gaugehost list MODULE [--gauges DIR]\n";
  return gaugehost::SCENARIO_ERROR;
}

}  // namespace

int main(int argc, char** argv) {
#if defined(_WIN32)
  // The same bytes as the native host: no CR before each LF.
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  if (argc < 3) return usage();
  std::string command = argv[1];
  std::string subject = argv[2];
  gaugehost::Host::Options options;
  options.gauges_dir = fs::absolute(fs::path(argv[0])).parent_path();
  for (int i = 3; i < argc; ++i) {
    std::string opt = argv[i];
    if ((opt == "--gauges" || opt == "--workdir" || opt == "--pictures") && i + 1 < argc) {
      fs::path& dir = opt == "--gauges" ? options.gauges_dir : opt == "--workdir" ? options.work_dir : options.pictures_dir;
      dir = fs::absolute(argv[++i]);
    } else {
      std::cerr << "gaugehost: unknown option " << opt << "\n";
      return usage();
    }
  }
  try {
    if (command == "run") {
      if (!fs::is_regular_file(subject)) {
        std::cerr << "gaugehost: no scenario file " << subject << "\n";
        return gaugehost::SCENARIO_ERROR;
      }
      const int code = gaugehost::run_scenario(subject, options, std::cout, std::cerr);
      gaugehost::release_picture_resources();
      return code;
    }
    if (command == "list") {
      gaugehost::Host host(options);
      std::string error;
      fs::path p(subject);
      std::string name = fs::exists(p) ? fs::absolute(p).string() : subject;
      gaugehost::LoadedModule* m = host.open_module(name, error);
      if (m == nullptr) {
        std::cerr << "gaugehost: " << error << "\n";
        return gaugehost::SCENARIO_ERROR;
      }
      bool complete = false;
      m->library->gauge_table(&complete);
      std::cout << m->library->table_text();
      if (!complete) {
        std::cerr << "gaugehost: the gauge table has no null within " << gaugehost::ModuleLibrary::MAX_GAUGES
                  << " entries\n";
        return gaugehost::SCENARIO_FAILED;
      }
      return 0;
    }
  } catch (const std::exception& e) {
    std::cerr << "gaugehost: " << e.what() << "\n";
    return gaugehost::SCENARIO_ERROR;
  }
  return usage();
}
