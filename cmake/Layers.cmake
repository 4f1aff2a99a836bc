# The layers of the sources, lowest first. A folder may include its own headers and those of
# the layers below it, never those of a layer above. "a+b" is one tier whose folders include
# each other (the model: world and competitions); "a|b" are folders side by side that include
# neither each other nor anything above (databaseio and admin). Every folder named views/ is
# Qt code on top of all of them: it may include any core folder, the shared views of
# shell/views/ and the views of the folders of its own tier (world/views and
# competitions/views, as the country settings gather pages of both).
set(KADREX_LAYERS
    platform
    base
    persistence
    assets
    world+competitions
    databaseio|admin
    editing
    shell)

# KADREX_LAYER_FOLDERS: every core folder, lowest layer first.
# KADREX_ALLOWED_<folder>: the folders whose headers <folder> may include.
# KADREX_TIER_<folder>: the folders whose views the views of <folder> may include.
set(KADREX_LAYER_FOLDERS "")
set(_below "")
foreach(_tier IN LISTS KADREX_LAYERS)
    string(FIND "${_tier}" "|" _side_by_side)
    string(REGEX REPLACE "[+|]" ";" _folders "${_tier}")
    foreach(_folder IN LISTS _folders)
        if(_side_by_side EQUAL -1)
            set(KADREX_ALLOWED_${_folder} ${_below} ${_folders})
            set(KADREX_TIER_${_folder} ${_folders})
        else()
            set(KADREX_ALLOWED_${_folder} ${_below} ${_folder})
            set(KADREX_TIER_${_folder} ${_folder})
        endif()
    endforeach()
    list(APPEND _below ${_folders})
    list(APPEND KADREX_LAYER_FOLDERS ${_folders})
endforeach()
set(KADREX_ALLOWED_views ${KADREX_LAYER_FOLDERS} shell/views)
