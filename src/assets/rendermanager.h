#pragma once
// The 3D preview's renderer plug-in (assets/rendererplugin.h): loading the module "Renderer.so",
// the plug-in object it hands out, and the one render surface that moves between the views
// showing a preview (the kit page of a club and the appearance page of a player).
//
// Loading follows fixed rules, in this order: a file that cannot be opened for reading is
// passed over silently; a file the loader refuses is reported (caption "Error Loading DLL",
// the loader's number and text); a module without "GetPlugin" is passed over silently. In each
// of these cases IsLoaded() stays false and every slot call does nothing.
//
// CRenderManagerHost keeps the one manager of an application context and counts its users:
// the main window holds it for the whole run when the 3D display is on, and each view with a
// preview holds it while the view exists.

#include <array>
#include <cstdint>
#include <filesystem>
#include <memory>

#include "assets/rendererplugin.h"
#include "platform/dynamiclibrary.h"

namespace kadrex {

class CFramebuffer;
class CUserInterface;

using SKitDescription = std::array<int32_t, KADREX_KIT_DESCRIPTION_SIZE>;
using SPlayerView = std::array<int32_t, KADREX_PLAYER_VIEW_SIZE>;

// The background colours the views clear the preview with.
inline constexpr uint32_t kKitViewBackground = 0x00C0C0C0;
inline constexpr uint32_t kAppearanceViewBackground = 0xFF2020C0;

class CRenderManager {
public:
    // Loads `pluginFile` by the rules above and, when loaded, hands the plug-in the render
    // surface (Init). Messages go to `ui`, which must outlive the manager.
    CRenderManager(const std::filesystem::path& pluginFile, CUserInterface& ui);
    // Releases the plug-in object, then unloads the module.
    ~CRenderManager();
    CRenderManager(const CRenderManager&) = delete;
    CRenderManager& operator=(const CRenderManager&) = delete;

    bool IsLoaded() const { return plugin_ != nullptr; }

    // Lends `target` as the render surface: the plug-in draws into its pixels from the next
    // Tick on. Whoever held the surface before loses it. Attach again after `target` was
    // resized. nullptr takes the surface back from everyone (nothing is drawn then).
    void Attach(CFramebuffer* target);
    // Takes the surface back only when `target` holds it (a view that closes after another
    // took the surface leaves that one alone).
    void Detach(const CFramebuffer* target);
    bool IsAttached() const { return target_ != nullptr; }
    bool IsAttachedTo(const CFramebuffer* target) const {
        return target != nullptr && target_ == target;
    }
    // The surface handed to the plug-in's Init; its address never changes.
    const KadrexRenderSurface& Surface() const { return surface_; }

    // The slots; each does nothing when no plug-in is loaded.
    void BeginKit(const SKitDescription& kit, const SPlayerView& view);
    void SetKit(const SKitDescription& kit, const SPlayerView& view);
    void SetPlayer(const SKitDescription& kit, const SPlayerView& view);
    void Tick();
    void SetBackground(uint32_t colour);

private:
    void Load(const std::filesystem::path& pluginFile, CUserInterface& ui);
    void ReleasePlugin();

    platform::CDynamicLibrary module_;
    KadrexRendererPlugin* plugin_ = nullptr;
    KadrexRenderSurface surface_{};
    CFramebuffer* target_ = nullptr;
};

class CRenderManagerHost {
public:
    // Messages of loading go to `ui`, which must outlive the host.
    explicit CRenderManagerHost(CUserInterface& ui) : ui_(ui) {}
    ~CRenderManagerHost();
    CRenderManagerHost(const CRenderManagerHost&) = delete;
    CRenderManagerHost& operator=(const CRenderManagerHost&) = delete;

    // Switches the 3D display on with the plug-in module `pluginFile` (the editor passes
    // "Renderer.so" beside its executable). Nothing is loaded before the first Acquire.
    void Enable(const std::filesystem::path& pluginFile);
    // Switches the 3D display off; the views then work without a preview. A manager still in
    // use stays until its last Release.
    void Disable() { enabled_ = false; }
    bool Enabled() const { return enabled_; }

    // Makes the manager on the first call (loading the plug-in), then counts one more user.
    CRenderManager& Acquire();
    // Counts one user fewer; the manager goes with its last user. A call without a user
    // changes nothing.
    void Release();
    int Users() const { return users_; }
    // The manager while it has users, else nullptr.
    CRenderManager* Instance() const { return manager_.get(); }

private:
    CUserInterface& ui_;
    std::filesystem::path pluginFile_;
    bool enabled_ = false;
    int users_ = 0;
    std::unique_ptr<CRenderManager> manager_;
};

// Holds one use of a host's manager for the life of a view, when the host's 3D display is on.
class CRenderManagerUse {
public:
    explicit CRenderManagerUse(CRenderManagerHost& host)
        : host_(host), manager_(host.Enabled() ? &host.Acquire() : nullptr) {}
    ~CRenderManagerUse() {
        if (manager_ != nullptr) {
            host_.Release();
        }
    }
    CRenderManagerUse(const CRenderManagerUse&) = delete;
    CRenderManagerUse& operator=(const CRenderManagerUse&) = delete;

    // The manager when the 3D display is on and its plug-in loaded, else nullptr.
    CRenderManager* Loaded() const {
        return manager_ != nullptr && manager_->IsLoaded() ? manager_ : nullptr;
    }

private:
    CRenderManagerHost& host_;
    CRenderManager* manager_;
};

}  // namespace kadrex
