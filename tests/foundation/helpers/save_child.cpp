// SPDX-License-Identifier: GPL-3.0-or-later
// Child process of the save kill test: registers one saveable and saves states first,
// first + 1, ... as fast as it can, telling the parent (one byte on stdout) each time a save
// has returned. The parent kills it at a random moment.
//
// usage: save_writer_child DATA_DIR FIRST_STATE

#include <sys/prctl.h>
#include <unistd.h>

#include <csignal>
#include <string>

#include "foundation/SaveManager.h"
#include "foundation/helpers/KillTestStates.h"
#include "platform/Engine.h"

namespace {

class SequenceSaveable : public Quillfeather::ISaveable {
public:
    long n = 0;
    std::string SaveId() const override { return Lexora::Testing::kKillTestSaveId; }
    nlohmann::ordered_json Save() override { return Lexora::Testing::KillTestState(n); }
};

// Bounds the run should the parent fail to kill it.
constexpr long kMaxSaves = 20000;

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 2;
    // Never outlive the test that started us.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() == 1) return 3;

    Lexora::Platform::EngineConfig config;
    config.dataDir = argv[1];
    config.assetsDir = argv[1];
    Lexora::Platform::Engine engine(config);
    auto* manager =
        engine.Canvas().CreateChild("SaveManager")->AddComponent<Quillfeather::SaveManager>();
    SequenceSaveable saveable;
    manager->Register(&saveable);

    const long first = std::stol(argv[2]);
    for (long i = 0; i < kMaxSaves; ++i) {
        saveable.n = first + i;
        manager->Save();
        if (::write(STDOUT_FILENO, "s", 1) != 1) return 4;
    }
    return 0;
}
