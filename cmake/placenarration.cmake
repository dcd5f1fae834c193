# Copies the recording SOURCE into FOLDER, unless someone has put a recording of their own there.
# The generated ones are told apart by the list of checksums kept beside the file GENERATED, which
# also stands in for a SOURCE that is not there.
cmake_minimum_required(VERSION 3.25)

cmake_path(GET GENERATED FILENAME name)
set(placed "${FOLDER}/${name}")
set(checksum_list "${GENERATED}.placed")

set(ours "")
if(EXISTS "${checksum_list}")
    file(STRINGS "${checksum_list}" ours)
endif()
file(SHA1 "${GENERATED}" checksum)
if(NOT checksum IN_LIST ours)
    list(APPEND ours "${checksum}")
    file(APPEND "${checksum_list}" "${checksum}\n")
endif()

if(EXISTS "${placed}")
    file(SHA1 "${placed}" checksum)
    if(NOT checksum IN_LIST ours)
        message(STATUS "Keeping the recording ${placed}")
        return()
    endif()
endif()

if(NOT EXISTS "${SOURCE}")
    set(SOURCE "${GENERATED}")
endif()
message(STATUS "Placing ${SOURCE} in ${FOLDER}")
file(MAKE_DIRECTORY "${FOLDER}")
file(COPY_FILE "${SOURCE}" "${placed}" ONLY_IF_DIFFERENT)
