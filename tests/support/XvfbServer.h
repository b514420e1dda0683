#pragma once
// An X server of a test's or a benchmark's own (Xvfb), on a free display it picks itself (-displayfd). It stops
// with this object, and dies with the process that started it even when that one is killed (a ctest timeout, an
// interrupted benchmark) before the destructor can stop it.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace xvfb {

// The program of that name on the PATH.
inline std::optional<std::filesystem::path> onPath(const std::string& pProgram)
{
    const char* path = std::getenv("PATH");
    std::stringstream folders(path ? path : "/usr/bin:/bin");
    std::string folder;
    while (std::getline(folders, folder, ':')) {
        const std::filesystem::path candidate = std::filesystem::path(folder) / pProgram;
        if (::access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
    }
    return std::nullopt;
}

// The command with setpriv in front, where it is installed, so that it is killed when its parent goes.
inline std::vector<std::string> diesWithParent(std::vector<std::string> pCommand)
{
    static const std::optional<std::filesystem::path> guard = onPath("setpriv");
    if (guard) {
        pCommand.insert(pCommand.begin(), {guard->string(), "--pdeathsig", "KILL", "--"});
    }
    return pCommand;
}

// Pointers into pWords, ended by a null, as posix_spawn takes them; valid while pWords is.
inline std::vector<char*> spawnArray(std::vector<std::string>& pWords)
{
    std::vector<char*> array;
    for (std::string& word : pWords) {
        array.push_back(word.data());
    }
    array.push_back(nullptr);
    return array;
}

// Starts pArgv with pEnvp, reading nothing and writing its output and errors to pLog; pChannel, where given, is the
// child's descriptor 3. False when it could not be started.
inline bool spawnLogged(pid_t& pPid, char* const* pArgv, char* const* pEnvp, const std::string& pLog, int pChannel = -1)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, pLog.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    if (pChannel >= 0) {
        posix_spawn_file_actions_adddup2(&actions, pChannel, 3);
    }
    const bool spawned = posix_spawn(&pPid, pArgv[0], &actions, nullptr, pArgv, pEnvp) == 0;
    posix_spawn_file_actions_destroy(&actions);
    return spawned;
}

class Server {
public:
    // A pWidth x pHeight x 24 screen; the server's output goes to pLog.
    Server(int pWidth, int pHeight, const std::filesystem::path& pLog)
    {
        const auto program = onPath("Xvfb");
        if (!program) {
            mFailure = "Xvfb is not installed (scripts/install-deps.sh installs it)";
            return;
        }
        int channel[2];
        if (::pipe(channel) != 0) {
            mFailure = "no pipe for Xvfb's display number";
            return;
        }
        std::vector<std::string> words = diesWithParent({program->string(), "-displayfd", "3", "-screen", "0",
                                                         std::to_string(pWidth) + "x" + std::to_string(pHeight) + "x24",
                                                         "-nolisten", "tcp", "-noreset"});
        const std::vector<char*> argv = spawnArray(words);
        const bool spawned = spawnLogged(mPid, argv.data(), environ, pLog.string(), channel[1]);
        ::close(channel[1]);
        if (!spawned) {
            mPid = 0;
            ::close(channel[0]);
            mFailure = "Xvfb could not be started";
            return;
        }
        std::string number;
        pollfd wanted{channel[0], POLLIN, 0};
        char byte = 0;
        while (::poll(&wanted, 1, 15000) > 0 && ::read(channel[0], &byte, 1) == 1 && byte != '\n') {
            number += byte;
        }
        ::close(channel[0]);
        if (number.empty()) {
            std::ifstream log(pLog);
            std::ostringstream text;
            text << log.rdbuf();
            mFailure = "Xvfb did not start: " + text.str();
            return;
        }
        mDisplay = ":" + number;
    }
    ~Server()
    {
        if (mPid > 0) {
            ::kill(mPid, SIGTERM);
            ::waitpid(mPid, nullptr, 0);
        }
    }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;

    // ":N", empty when the server did not start.
    const std::string& display() const { return mDisplay; }
    // Why it did not start.
    const std::string& failure() const { return mFailure; }

private:
    pid_t mPid = 0;
    std::string mDisplay;
    std::string mFailure;
};

}  // namespace xvfb
