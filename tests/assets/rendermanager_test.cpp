/*
 * Tests how a render manager loads a renderer plug-in module, passes slot calls on to it, moves
 * one drawing surface between views, and how a host shares one manager among counted users.
 * CaptionUi keeps each error caption beside the messages the scripted interface collects.
 * Recording opens the recording plug-in a second time, clears its call log and later reads it
 * back. The log checks expect "GetPlugin" first, so each Recording is built before the manager it
 * observes; built later, it would clear the load calls.
 */
#include "assets/rendermanager.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "assets/framebuffer.h"
#include "base/userinterface.h"
#include "platform/dynamiclibrary.h"
#include "support/tempdir.h"

namespace kadrex {
namespace {

namespace fs = std::filesystem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Each test plug-in sits in its own subfolder below this one, under the same KADREX_RENDERER_FILE
// name.
const fs::path kPlugins = KADREX_TEST_PLUGIN_DIR;

// Remembers the caption of each error next to its text.
class CaptionUi : public CScriptedUserInterface {
public:
    // Takes the caption first, then passes the text on through Message, where the tests read it
    // back from messages.
    void Error(std::string_view caption, std::string_view text) override {
        captions.emplace_back(caption);
        Message(text);
    }
    std::vector<std::string> captions;
};

// The recording plug-in's record of slot calls, read through a second handle on the module.
class Recording {
public:
    Recording() {
        // ASSERT cannot be used in a constructor, so a failed open only marks the test failed and
        // prints the loader's error. The null checks below keep the helper from calling missing
        // entry points.
        EXPECT_TRUE(module_.Open(File())) << module_.Error();
        clear_ = reinterpret_cast<void (*)()>(module_.Symbol("ClearRecordedCalls"));
        calls_ = reinterpret_cast<const char* (*)()>(module_.Symbol("RecordedCalls"));
        // Clearing here drops every call recorded before this object existed, so later reads show
        // only what the code under test did.
        if (clear_ != nullptr) {
            clear_();
        }
    }
    static fs::path File() { return kPlugins / "recording" / KADREX_RENDERER_FILE; }

    // Splits the plug-in's log at line breaks, one entry per slot call. Without the entry point it
    // returns an empty list.
    std::vector<std::string> Calls() const {
        std::vector<std::string> lines;
        if (calls_ == nullptr) {
            return lines;
        }
        std::istringstream in(calls_());
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

private:
    platform::CDynamicLibrary module_;
    void (*clear_)() = nullptr;
    const char* (*calls_)() = nullptr;
};

// Covers three ways of having no usable plug-in. Each must leave the manager unloaded, and only a
// file that exists but is not a library may show an error.
TEST(RenderManager, LoadingRulesForAbsentUnloadableAndEntrylessModules) {
    test::TempDir dir;
    // Text under the renderer file name gives the loader a file it finds but cannot load.
    test::WriteFile(dir / "broken" / KADREX_RENDERER_FILE, "not a library");
    struct SCase {
        const char* what;
        fs::path file;
        bool reported;
    };
    const SCase cases[] = {
        {"absent", dir / KADREX_RENDERER_FILE, false},
        {"not loadable", dir / "broken" / KADREX_RENDERER_FILE, true},
        {"no GetPlugin", kPlugins / "noentry" / KADREX_RENDERER_FILE, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        CaptionUi ui;
        CRenderManager manager(c.file, ui);
        EXPECT_FALSE(manager.IsLoaded());
        if (c.reported) {
            EXPECT_THAT(ui.captions, ElementsAre("Error Loading DLL"));
            ASSERT_EQ(ui.messages.size(), 1u);
            EXPECT_THAT(ui.messages[0], StartsWith("Could not load the DLL \"" + c.file.string() +
                                                   "\".\r\nError Number\""));
            // The loader's own words come last.
            EXPECT_THAT(ui.messages[0], HasSubstr("\r\nError Message \""));
            // The marker "Error Message \"" is 15 characters long. Requiring the size to exceed
            // its position plus 16 leaves room for at least two more characters: some loader text
            // and what closes it.
            EXPECT_GT(ui.messages[0].size(), ui.messages[0].find("Error Message \"") + 16);
        } else {
            EXPECT_TRUE(ui.messages.empty());
        }
        // Without a plug-in every slot call does nothing.
        CFramebuffer frame(4, 4);
        // A zero pixel afterwards in the 4 x 4 frame shows that Attach, BeginKit and Tick drew
        // nothing.
        manager.Attach(&frame);
        manager.BeginKit({}, {});
        manager.Tick();
        EXPECT_EQ(frame.At(0, 0), 0u);
    }
}

// Each logged call carries its name, the kit values and the player-view values. The log must list
// them in call order, after the load's GetPlugin and Init and before Release.
TEST(RenderManager, CallsTheSlotsInOrderWithTheirArguments) {
    Recording recording;
    CScriptedUserInterface ui;
    {
        CRenderManager manager(Recording::File(), ui);
        ASSERT_TRUE(manager.IsLoaded());
        SKitDescription kit{};
        // Values 1 to N make a swapped or dropped kit field show up in the log.
        for (int i = 0; i < KADREX_KIT_DESCRIPTION_SIZE; ++i) {
            kit[static_cast<size_t>(i)] = i + 1;
        }
        SPlayerView view{1, 1, 1, 1, 1, 4, 180, 7, 0, 0, 0};
        manager.BeginKit(kit, view);
        // Changing only the first value after BeginKit shows that SetKit and SetPlayer pass the
        // kit they are given.
        kit[0] = 42;
        manager.SetKit(kit, view);
        manager.SetPlayer(kit, SPlayerView{12, 3, 2, 5, 20, 0, 180, -1, 183, 75, 1});
        // Both background constants must reach the plug-in as the colour values seen in the log.
        manager.SetBackground(kKitViewBackground);
        manager.SetBackground(kAppearanceViewBackground);
    }
    EXPECT_THAT(
        recording.Calls(),
        ElementsAre("GetPlugin", "Init surface 0x0",
                    "BeginKit 1,2,3,4,5,6,7,8,9,10,11,12,13,14,15 / 1,1,1,1,1,4,180,7,0,0,0",
                    "SetKit 42,2,3,4,5,6,7,8,9,10,11,12,13,14,15 / 1,1,1,1,1,4,180,7,0,0,0",
                    "SetPlayer 42,2,3,4,5,6,7,8,9,10,11,12,13,14,15 / "
                    "12,3,2,5,20,0,180,-1,183,75,1",
                    "SetBackground 00C0C0C0", "SetBackground FF2020C0", "Release"));
}

// Attaching hands the single surface to the newest view. Detaching a view that no longer holds it
// changes nothing, and each Tick reports the current surface's size, or 0x0 with none attached.
TEST(RenderManager, TheOneSurfaceMovesToWhicheverViewAttachesIt) {
    Recording recording;
    CScriptedUserInterface ui;
    CRenderManager manager(Recording::File(), ui);
    ASSERT_TRUE(manager.IsLoaded());
    CFramebuffer kitPage(8, 6);
    CFramebuffer appearancePage(5, 3);

    manager.Attach(&kitPage);
    manager.Tick();
    // The far corner of an 8 x 6 frame: Tick must have drawn across the whole frame.
    EXPECT_NE(kitPage.At(7, 5), 0u);

    // The appearance page opens: the surface is its own now, and the kit page's stays as it was.
    kitPage.Resize(8, 6);
    manager.Attach(&appearancePage);
    EXPECT_TRUE(manager.IsAttachedTo(&appearancePage));
    EXPECT_FALSE(manager.IsAttachedTo(&kitPage));
    manager.Tick();
    EXPECT_NE(appearancePage.At(4, 2), 0u);
    EXPECT_EQ(kitPage.At(0, 0), 0u);

    // The kit page closing later leaves the appearance page its surface.
    manager.Detach(&kitPage);
    EXPECT_TRUE(manager.IsAttachedTo(&appearancePage));
    manager.Detach(&appearancePage);
    EXPECT_FALSE(manager.IsAttached());
    manager.Tick();

    const auto calls = recording.Calls();
    // Only the last three calls are checked: the three Ticks, with 8x6, 5x3 and no surface.
    EXPECT_THAT(std::vector<std::string>(calls.end() - 3, calls.end()),
                ElementsAre("Tick 8x6", "Tick 5x3", "Tick 0x0"));
}

// The host loads a manager only after Enable, keeps it while it has users and unloads it when the
// count reaches zero. A surplus Release must leave the count at zero.
TEST(RenderManagerHost, OneManagerWhileItHasUsers) {
    Recording recording;
    CScriptedUserInterface ui;
    CRenderManagerHost host(ui);
    {
        // The 3D display off: the views get no manager and nothing is loaded.
        CRenderManagerUse view(host);
        EXPECT_EQ(view.Loaded(), nullptr);
        EXPECT_EQ(host.Instance(), nullptr);
    }
    host.Enable(Recording::File());
    CRenderManager& first = host.Acquire();
    {
        // Acquire counted one user. This scoped use makes two and gives its count back when it
        // goes out of scope.
        CRenderManagerUse kitView(host);
        EXPECT_EQ(kitView.Loaded(), &first);
        EXPECT_EQ(host.Users(), 2);
    }
    EXPECT_EQ(host.Instance(), &first);
    // This Release takes the last user, so the manager is unloaded here.
    host.Release();
    EXPECT_EQ(host.Instance(), nullptr);
    host.Release();  // one too many changes nothing
    EXPECT_EQ(host.Users(), 0);
    // One load and one unload in all: the scoped use shared the acquired manager rather than
    // loading another.
    EXPECT_THAT(recording.Calls(), ElementsAre("GetPlugin", "Init surface 0x0", "Release"));
}

}  // namespace
}  // namespace kadrex
