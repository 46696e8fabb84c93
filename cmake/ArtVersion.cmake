# Writes OUTPUT, a header defining QUAYVALE_ART_VERSION: a hash of every
# source file of the art (the .h and .cpp files in FOLDER), so the pictures a player's
# cache keeps from an older build are never taken for the new ones. Run as a
# script (cmake -P) whenever one of those files changes; the header is only
# rewritten when the hash moves, so nothing else is rebuilt for nothing.
file(GLOB sources "${FOLDER}/*.cpp" "${FOLDER}/*.h")
list(SORT sources)
set(combined "")
foreach(file IN LISTS sources)
    file(SHA256 "${file}" hash)
    get_filename_component(name "${file}" NAME)
    string(APPEND combined "${name}:${hash};")
endforeach()
string(SHA256 version "${combined}")
string(SUBSTRING "${version}" 0 16 version)
file(WRITE "${OUTPUT}.new" "#pragma once\n// Made by cmake/ArtVersion.cmake from the sources in assets/.\n#define QUAYVALE_ART_VERSION \"${version}\"\n")
file(COPY_FILE "${OUTPUT}.new" "${OUTPUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUTPUT}.new")
