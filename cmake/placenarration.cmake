# Copies the generated file NARRATION into FOLDER, unless someone has put a recording of their own
# there. Ours are told apart by the list of checksums kept beside the generated file.
cmake_minimum_required(VERSION 3.25)

cmake_path(GET NARRATION FILENAME name)
set(placed "${FOLDER}/${name}")
set(checksum_list "${NARRATION}.placed")

if(EXISTS "${placed}")
    set(ours "")
    if(EXISTS "${checksum_list}")
        file(STRINGS "${checksum_list}" ours)
    endif()
    file(SHA1 "${placed}" checksum)
    if(NOT checksum IN_LIST ours)
        message(STATUS "Keeping the recording ${placed}")
        return()
    endif()
endif()

file(MAKE_DIRECTORY "${FOLDER}")
file(COPY_FILE "${NARRATION}" "${placed}" ONLY_IF_DIFFERENT)
file(SHA1 "${NARRATION}" checksum)
if(NOT checksum IN_LIST ours)
    file(APPEND "${checksum_list}" "${checksum}\n")
endif()
