/*
 * Runs a program with posix_spawn, with its standard output and error sent to files that are read
 * back once it exits. The child's environment is the test's own, with the given settings replacing
 * or adding variables. Each run keeps those files in a ScratchDirectory, which mkdtemp creates and
 * the destructor removes with everything in it.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

extern char** environ;

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

namespace {

// The test's environment with the given NAME=VALUE settings in place.
std::vector<std::string> EnvironmentWith(const std::vector<std::string>& settings) {
    // Settings come first; an inherited variable follows only when no setting names it.
    std::vector<std::string> result = settings;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        // The name keeps its '=', so a setting "LANG=fr" replaces "LANG=C.UTF-8" but leaves
        // "LANGUAGE=en" alone.
        const std::string name = variable.substr(0, variable.find('=') + 1);
        bool replaced = false;
        for (const std::string& setting : settings) {
            replaced = replaced || setting.rfind(name, 0) == 0;
        }
        if (!replaced) {
            result.push_back(variable);
        }
    }
    return result;
}

std::vector<char*> Pointers(const std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (const std::string& text : texts) {
        // The pointers point into texts, which must outlive them; the trailing null ends the list,
        // as spawn expects.
        pointers.push_back(const_cast<char*>(text.c_str()));
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ProcessResult RunProgram(const std::vector<std::string>& argv, const std::string& out_path,
                         const std::vector<std::string>& environment) {
    // Out and err live here and are read back before the directory is removed at return.
    ScratchDirectory scratch;
    const std::string out = out_path.empty() ? scratch / "out" : out_path;
    const std::string err = scratch / "err";
    std::vector<char*> arguments = Pointers(argv);
    const std::vector<std::string> variables = EnvironmentWith(environment);
    std::vector<char*> variable_pointers = Pointers(variables);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, out.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, err.c_str(),
                                     O_WRONLY | O_CREAT | O_TRUNC, 0600);
    pid_t pid = 0;
    // posix_spawn does not search PATH, so argv[0] must be a path to the program.
    const int spawned = posix_spawn(&pid, arguments[0], &actions, nullptr, arguments.data(),
                                    variable_pointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return {-1, "", "cannot start " + argv[0]};
    }
    int raw = 0;
    waitpid(pid, &raw, 0);
    // A program ended by a signal has no exit status and reports -1.
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, out_path.empty() ? ReadFile(out) : "",
            ReadFile(err)};
}

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "ruvalis-test-XXXXXX").string();
    // mkdtemp replaces XXXXXX in place with a unique name and creates the directory.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot make a scratch directory in " + pattern);
    }
    m_path = pattern;
}

ScratchDirectory::~ScratchDirectory() {
    std::error_code ignored;
    // The error_code overload keeps the destructor from throwing when removal fails.
    std::filesystem::remove_all(m_path, ignored);
}
