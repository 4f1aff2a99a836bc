/*
 * Loads the renderer module, gets its plug-in object through the exported entry point, and
 * forwards the editor's preview calls to that object's slot table, skipping any slot that is null.
 * The manager owns one surface record whose address goes to Init once. Attach and Detach rewrite
 * that record's fields in place, so the plug-in sees a new framebuffer at its next Tick. The host
 * makes the manager on the first Acquire and destroys it when the user count reaches zero, which
 * releases the plug-in object before the module is closed.
 */
#include "assets/rendermanager.h"

#include <cerrno>
#include <fstream>

#include "assets/framebuffer.h"
#include "base/strings.h"
#include "base/userinterface.h"

namespace kadrex {

namespace {

constexpr std::string_view kLoadFailedCaption = "Error Loading DLL";
// The placeholders take, in order, the file path, the errno value saved after the failed open, and
// the loader's own message text.
constexpr std::string_view kLoadFailedText =
    "Could not load the DLL \"%s\".\r\nError Number\"%i\"\r\nError Message \"%s\"";

}  // namespace

CRenderManager::CRenderManager(const std::filesystem::path& pluginFile, CUserInterface& ui) {
    Load(pluginFile, ui);
}

CRenderManager::~CRenderManager() {
    ReleasePlugin();
    module_.Close();
}

void CRenderManager::Load(const std::filesystem::path& pluginFile, CUserInterface& ui) {
    // An absent plug-in is no error: the editor then has no preview.
    if (!std::ifstream(pluginFile, std::ios::binary)) {
        return;
    }
    ReleasePlugin();
    // errno is cleared so that the number reported belongs to this open attempt only; it is saved
    // at once, before building the message can change it.
    errno = 0;
    if (!module_.Open(pluginFile)) {
        const int number = errno;
        ui.Error(kLoadFailedCaption,
                 FormatText(kLoadFailedText, pluginFile.string(), number, module_.Error()));
        return;
    }
    auto* getPlugin =
        reinterpret_cast<KadrexGetPluginFunction>(module_.Symbol(KADREX_RENDERER_ENTRY_POINT));
    if (getPlugin == nullptr) {
        // A module without the entry point is closed again without a message, so IsLoaded stays
        // false.
        module_.Close();
        return;
    }
    KadrexRendererPlugin* plugin = nullptr;
    getPlugin(&plugin);
    if (plugin == nullptr || plugin->slotTable == nullptr) {
        // Nothing usable was handed out; there is no object to release.
        module_.Close();
        return;
    }
    plugin_ = plugin;
    // Init gets the address of surface_, which lives as long as the manager. Before any Attach
    // every field is zero, so the plug-in draws nothing until a view lends a framebuffer.
    if (plugin_->slotTable->init != nullptr) {
        plugin_->slotTable->init(plugin_, &surface_);
    }
}

void CRenderManager::ReleasePlugin() {
    if (plugin_ != nullptr) {
        if (plugin_->slotTable->release != nullptr) {
            plugin_->slotTable->release(plugin_);
        }
        // Clearing the pointer even when no release slot exists turns every later slot call into a
        // no-op; the destructor closes the module only after this.
        plugin_ = nullptr;
    }
}

void CRenderManager::Attach(CFramebuffer* target) {
    target_ = target;
    // A null target or a zero-width one zeroes every surface field, the pixel pointer included. A
    // zero-width target is still kept in target_, so IsAttachedTo and Detach still recognise it.
    if (target == nullptr || target->Width() == 0) {
        surface_ = KadrexRenderSurface{};
        return;
    }
    surface_.width = target->Width();
    surface_.height = target->Height();
    surface_.stride = target->StrideBytes();
    surface_.pixels = target->Data();
}

void CRenderManager::Detach(const CFramebuffer* target) {
    if (IsAttachedTo(target)) {
        Attach(nullptr);
    }
}

void CRenderManager::BeginKit(const SKitDescription& kit, const SPlayerView& view) {
    if (plugin_ != nullptr && plugin_->slotTable->beginKit != nullptr) {
        plugin_->slotTable->beginKit(plugin_, kit.data(), view.data());
    }
}

void CRenderManager::SetKit(const SKitDescription& kit, const SPlayerView& view) {
    if (plugin_ != nullptr && plugin_->slotTable->setKit != nullptr) {
        plugin_->slotTable->setKit(plugin_, kit.data(), view.data());
    }
}

void CRenderManager::SetPlayer(const SKitDescription& kit, const SPlayerView& view) {
    if (plugin_ != nullptr && plugin_->slotTable->setPlayer != nullptr) {
        plugin_->slotTable->setPlayer(plugin_, kit.data(), view.data());
    }
}

void CRenderManager::Tick() {
    if (plugin_ != nullptr && plugin_->slotTable->tick != nullptr) {
        plugin_->slotTable->tick(plugin_);
    }
}

void CRenderManager::SetBackground(uint32_t colour) {
    if (plugin_ != nullptr && plugin_->slotTable->setBackground != nullptr) {
        plugin_->slotTable->setBackground(plugin_, colour);
    }
}

CRenderManagerHost::~CRenderManagerHost() = default;

void CRenderManagerHost::Enable(const std::filesystem::path& pluginFile) {
    pluginFile_ = pluginFile;
    enabled_ = true;
}

CRenderManager& CRenderManagerHost::Acquire() {
    if (!manager_) {
        // The manager loads whatever path Enable last stored; Acquire does not check enabled_
        // itself, so CRenderManagerUse checks Enabled first.
        manager_ = std::make_unique<CRenderManager>(pluginFile_, ui_);
    }
    ++users_;
    return *manager_;
}

void CRenderManagerHost::Release() {
    // Returning early keeps the count from going below zero on an unmatched Release.
    if (users_ == 0) {
        return;
    }
    if (--users_ < 1) {
        // Destroying the manager releases the plug-in and closes the module; the next Acquire
        // loads the module afresh.
        manager_.reset();
    }
}

}  // namespace kadrex
