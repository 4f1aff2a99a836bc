/*
 * Gets a page context's world and language from its document; a language outside
 * 0..kLanguageCount-1 falls back to 0.
 */
#include "world/views/countrypage.h"

#include "editing/document.h"
#include "world/world.h"

namespace kadrex {

CWorld& SCountryPageContext::World() const {
    return document->World();
}

int SCountryPageContext::Language() const {
    const int language = document->World().language;
    return language >= 0 && language < kLanguageCount ? language : 0;
}

}  // namespace kadrex
