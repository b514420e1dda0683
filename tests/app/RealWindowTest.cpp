// The built game in a real X window: Xvfb's server, SDL's X11 driver and the accelerated renderer the player gets,
// driven by xdotool's pointer. A first touch on the title starts a new player's game, a tap on the planet's ring
// opens a slot's ring menu, the window's pixels are read back from the X server, and the window is closed the way
// a window manager closes it. Only the game's process sees the display: the suite stays offscreen.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <gtest/gtest.h>

#include "support/XvfbServer.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// After the test framework: Xlib's macros (Bool, Status, None) would rewrite its declarations.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace fs = std::filesystem;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int WIDTH = 720;
constexpr int HEIGHT = 1280;
// Where the planet sits in a new game's first view, and the radius of the ring menu's outline around it.
constexpr int CENTRE_X = 360;
constexpr int CENTRE_Y = 640;
constexpr int RING_INNER = 252;
constexpr int RING_OUTER = 282;

std::string readAll(const fs::path& pFile)
{
    std::ifstream in(pFile, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// This process's environment with pChanges ("NAME=value") in place of the variables of those names.
std::vector<std::string> environmentWith(const std::vector<std::string>& pChanges)
{
    std::vector<std::string> result = pChanges;
    for (char** entry = environ; *entry; ++entry) {
        const std::string variable(*entry);
        const std::string name = variable.substr(0, variable.find('=') + 1);
        if (std::none_of(pChanges.begin(), pChanges.end(), [&](const auto& c) { return c.starts_with(name); })) {
            result.push_back(variable);
        }
    }
    return result;
}

// A child process with its output in files.
class Child {
public:
    Child(std::vector<std::string> pArguments, const std::vector<std::string>& pEnvironment, const fs::path& pLog)
    {
        // The game dies with the test even when it is killed (a ctest timeout) before this object's destructor can
        // stop it.
        pArguments = xvfb::diesWithParent(std::move(pArguments));
        const std::vector<char*> argv = xvfb::spawnArray(pArguments);
        std::vector<std::string> environment = environmentWith(pEnvironment);
        const std::vector<char*> envp = xvfb::spawnArray(environment);
        if (!xvfb::spawnLogged(mPid, argv.data(), envp.data(), pLog.string())) {
            mPid = -1;
        }
    }
    ~Child()
    {
        if (running()) {
            ::kill(mPid, SIGKILL);
            wait(5s);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return mPid; }
    bool running() const { return mPid > 0 && !mStatus; }

    // The exit status (128 + the signal when killed), or nothing if still running after pTimeout.
    std::optional<int> wait(std::chrono::milliseconds pTimeout)
    {
        const auto end = Clock::now() + pTimeout;
        while (running()) {
            int status = 0;
            const pid_t done = ::waitpid(mPid, &status, WNOHANG);
            if (done == mPid) {
                mStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            } else if (done < 0 || Clock::now() > end) {
                break;
            } else {
                std::this_thread::sleep_for(20ms);
            }
        }
        return mStatus;
    }

private:
    pid_t mPid = -1;
    std::optional<int> mStatus;
};

// The window's pixels as the X server holds them, 0xRRGGBB.
struct Frame {
    std::vector<std::uint32_t> pixels;

    std::uint32_t at(int pX, int pY) const
    {
        return pX >= 0 && pY >= 0 && pX < WIDTH && pY < HEIGHT ? pixels[pY * WIDTH + pX] : 0;
    }
    static int brightest(std::uint32_t pColour)
    {
        return std::max({(pColour >> 16) & 0xff, (pColour >> 8) & 0xff, pColour & 0xff});
    }
    // How many of 16 directions around the planet cross a pale line between the two radii.
    int paleDirections(int pInner, int pOuter, int pPale) const
    {
        int count = 0;
        for (int direction = 0; direction < 16; ++direction) {
            const double angle = direction * M_PI / 8 + M_PI / 16;
            int best = 0;
            for (int radius = pInner; radius <= pOuter; ++radius) {
                best =
                    std::max(best, brightest(at(CENTRE_X + static_cast<int>(std::lround(radius * std::cos(angle))),
                                                CENTRE_Y + static_cast<int>(std::lround(radius * std::sin(angle))))));
            }
            count += best >= pPale ? 1 : 0;
        }
        return count;
    }
    bool ringMenuShown() const { return paleDirections(RING_INNER, RING_OUTER, 150) >= 12; }
    // The planet's disc is lit ground and sea, where the space around it is near black.
    bool planetShown() const
    {
        int lit = 0;
        for (int direction = 0; direction < 8; ++direction) {
            const double angle = direction * M_PI / 4;
            for (const int radius : {60, 120}) {
                const std::uint32_t colour = at(CENTRE_X + static_cast<int>(std::lround(radius * std::cos(angle))),
                                                CENTRE_Y + static_cast<int>(std::lround(radius * std::sin(angle))));
                lit += brightest(colour) >= 90 ? 1 : 0;
            }
        }
        return lit >= 12;
    }
    bool drawn() const
    {
        return std::count_if(pixels.begin(), pixels.end(), [](std::uint32_t p) { return brightest(p) > 40; }) >
               static_cast<long>(pixels.size() / 20);
    }

    bool save(const fs::path& pFile) const
    {
        std::vector<std::uint32_t> argb(pixels.size());
        std::transform(pixels.begin(), pixels.end(), argb.begin(), [](std::uint32_t p) { return p | 0xff000000u; });
        SDL_Surface* surface =
            SDL_CreateRGBSurfaceWithFormatFrom(argb.data(), WIDTH, HEIGHT, 32, WIDTH * 4, SDL_PIXELFORMAT_ARGB8888);
        const bool written = surface && IMG_SavePNG(surface, pFile.c_str()) == 0;
        SDL_FreeSurface(surface);
        return written;
    }
};

class RealWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const char* exe = std::getenv("ORBOLITH_EXE");
        mExe = exe ? exe : ORBOLITH_TEST_EXE;
        ASSERT_TRUE(fs::is_regular_file(mExe)) << "no game at " << mExe;
        mFolder = fs::temp_directory_path() / ("orbolith-window-" + std::to_string(::getpid()));
        fs::create_directories(mFolder);
    }
    void TearDown() override
    {
        if (mDisplay) {
            XCloseDisplay(mDisplay);
        }
        mServer.reset();
        fs::remove_all(mFolder);
    }

    // Starts an X server on a free display; the reason it could not, or "".
    std::string startServer()
    {
        mServer.emplace(WIDTH, HEIGHT, mFolder / "xvfb.log");
        if (mServer->display().empty()) {
            return mServer->failure();
        }
        mDisplayName = mServer->display();
        mDisplay = XOpenDisplay(mDisplayName.c_str());
        return mDisplay ? "" : "cannot connect to Xvfb's display " + mDisplayName;
    }

    // The top-level window the game's process made, once it is mapped.
    Window gameWindow(pid_t pPid, std::chrono::seconds pTimeout)
    {
        const Atom pidAtom = XInternAtom(mDisplay, "_NET_WM_PID", False);
        const auto end = Clock::now() + pTimeout;
        while (Clock::now() < end) {
            Window root = 0;
            Window parent = 0;
            Window* children = nullptr;
            unsigned int count = 0;
            Window found = 0;
            if (XQueryTree(mDisplay, DefaultRootWindow(mDisplay), &root, &parent, &children, &count)) {
                for (unsigned int i = 0; i < count && !found; ++i) {
                    Atom type = 0;
                    int format = 0;
                    unsigned long items = 0;
                    unsigned long after = 0;
                    unsigned char* data = nullptr;
                    XWindowAttributes attributes;
                    if (XGetWindowProperty(mDisplay, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                                           &items, &after, &data) == Success &&
                        data && items == 1 && static_cast<pid_t>(*reinterpret_cast<unsigned long*>(data)) == pPid &&
                        XGetWindowAttributes(mDisplay, children[i], &attributes) &&
                        attributes.map_state == IsViewable) {
                        found = children[i];
                    }
                    if (data) {
                        XFree(data);
                    }
                }
                XFree(children);
            }
            if (found) {
                return found;
            }
            std::this_thread::sleep_for(100ms);
        }
        return 0;
    }

    std::optional<Frame> grab(Window pWindow)
    {
        XImage* image = XGetImage(mDisplay, pWindow, 0, 0, WIDTH, HEIGHT, AllPlanes, ZPixmap);
        if (!image) {
            return std::nullopt;
        }
        Frame frame;
        frame.pixels.resize(static_cast<std::size_t>(WIDTH) * HEIGHT);
        for (int y = 0; y < HEIGHT; ++y) {
            for (int x = 0; x < WIDTH; ++x) {
                frame.pixels[y * WIDTH + x] = static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xffffffu;
            }
        }
        XDestroyImage(image);
        return frame;
    }

    // A tap where a finger would put it: xdotool's pointer pressed and released at a window point.
    bool tap(Window pWindow, int pX, int pY)
    {
        Child tool({mXdotool.string(), "mousemove", "--window", std::to_string(pWindow), std::to_string(pX),
                    std::to_string(pY), "click", "1"},
                   {"DISPLAY=" + mDisplayName}, mFolder / "xdotool.log");
        return tool.wait(10s) == 0;
    }

    // The window closed as a window manager's close button does it: a WM_DELETE_WINDOW message.
    void askToClose(Window pWindow)
    {
        XEvent event{};
        event.xclient.type = ClientMessage;
        event.xclient.window = pWindow;
        event.xclient.message_type = XInternAtom(mDisplay, "WM_PROTOCOLS", False);
        event.xclient.format = 32;
        event.xclient.data.l[0] = static_cast<long>(XInternAtom(mDisplay, "WM_DELETE_WINDOW", False));
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(mDisplay, pWindow, False, NoEventMask, &event);
        XFlush(mDisplay);
    }

    void keep(const Frame& pFrame, const std::string& pName)
    {
        const fs::path file = mFolder / pName;
        EXPECT_TRUE(pFrame.save(file)) << SDL_GetError();
        if (const char* folder = std::getenv("ORBOLITH_SHOTS")) {
            std::error_code error;
            fs::copy_file(file, fs::path(folder) / pName, fs::copy_options::overwrite_existing, error);
        }
    }

    fs::path mExe;
    fs::path mFolder;
    fs::path mXdotool;
    std::optional<xvfb::Server> mServer;
    std::string mDisplayName;
    Display* mDisplay = nullptr;
};

}  // namespace

TEST_F(RealWindowTest, ANewPlayerTouchesTheTitleOpensASlotAndClosesTheWindow)
{
    const auto xdotool = xvfb::onPath("xdotool");
    if (!xdotool) {
        GTEST_SKIP() << "xdotool is not installed (scripts/install-deps.sh installs it): the real window is not tried";
    }
    mXdotool = *xdotool;
    if (const std::string failure = startServer(); !failure.empty()) {
        GTEST_SKIP() << failure << ": the real window is not tried";
    }

    Child game({mExe.string(), "--seed", "1", "--user-dir", (mFolder / "user").string()},
               {"SDL_VIDEODRIVER=x11", "DISPLAY=" + mDisplayName, "SDL_AUDIODRIVER=dummy"}, mFolder / "game.log");
    ASSERT_GT(game.pid(), 0);
    const Window window = gameWindow(game.pid(), 30s);
    ASSERT_NE(window, 0u) << "the game opened no window\n" << readAll(mFolder / "game.log");

    // The title, once drawn, takes a first touch anywhere: a new player's game starts.
    std::optional<Frame> frame;
    for (const auto end = Clock::now() + 30s; Clock::now() < end && !(frame && frame->drawn());) {
        std::this_thread::sleep_for(200ms);
        frame = grab(window);
    }
    ASSERT_TRUE(frame && frame->drawn()) << "the title was never drawn\n" << readAll(mFolder / "game.log");
    keep(*frame, "real_window_title.png");
    EXPECT_FALSE(frame->ringMenuShown()) << "the ring menu's outline is seen where there is none";
    ASSERT_TRUE(tap(window, CENTRE_X, 900)) << readAll(mFolder / "xdotool.log");

    // The planet turns under the finger: the top of its ring is tapped until a slot there opens its ring menu (taps
    // during the loading and the landing do nothing).
    bool opened = false;
    for (const auto end = Clock::now() + 90s; Clock::now() < end && !opened && game.running();) {
        std::this_thread::sleep_for(1500ms);
        ASSERT_TRUE(tap(window, CENTRE_X, CENTRE_Y - 235));
        std::this_thread::sleep_for(1500ms);
        frame = grab(window);
        opened = frame && frame->ringMenuShown();
    }
    ASSERT_TRUE(frame);
    keep(*frame, "real_window_ring_menu.png");
    EXPECT_TRUE(opened) << "no slot's ring menu opened\n" << readAll(mFolder / "game.log");
    EXPECT_TRUE(frame->planetShown());

    askToClose(window);
    const std::optional<int> status = game.wait(30s);
    ASSERT_TRUE(status) << "the game kept running after its window was closed";
    EXPECT_EQ(*status, 0) << readAll(mFolder / "game.log");
}
