# minizip, zlib's own zip code, for a build where the system has no package of it (the Windows
# cross build): compiled from zlib's source, whose contrib/minizip folder HYD_MINIZIP_SOURCE
# names (scripts/test-windows-headless fetches it). Its headers are found as <zip.h> and
# <minizip/zip.h>, as with Debian's libminizip-dev; the library is hyd::minizip, which
# src/platform/xlsx takes instead of the system's.
set(HYD_MINIZIP_SOURCE "" CACHE PATH "zlib's contrib/minizip folder, built when set")
if(HYD_MINIZIP_SOURCE AND NOT TARGET hyd_minizip)
  enable_language(C)
  set(minizip_files zip.c unzip.c ioapi.c)
  if(WIN32)
    list(APPEND minizip_files iowin32.c)
  endif()
  list(TRANSFORM minizip_files PREPEND ${HYD_MINIZIP_SOURCE}/)
  add_library(hyd_minizip STATIC ${minizip_files})
  # A folder "minizip" holding the headers, as the system package lays them out.
  set(minizip_include ${CMAKE_BINARY_DIR}/minizip-include)
  file(MAKE_DIRECTORY ${minizip_include}/minizip)
  foreach(h zip.h unzip.h ioapi.h iowin32.h crypt.h)
    if(EXISTS ${HYD_MINIZIP_SOURCE}/${h})
      configure_file(${HYD_MINIZIP_SOURCE}/${h} ${minizip_include}/minizip/${h} COPYONLY)
    endif()
  endforeach()
  target_include_directories(hyd_minizip SYSTEM PUBLIC ${minizip_include} ${minizip_include}/minizip PRIVATE ${HYD_MINIZIP_SOURCE})
  # zlib's own code: its warnings are not this project's to mend.
  target_compile_options(hyd_minizip PRIVATE -w)
  target_link_libraries(hyd_minizip PUBLIC ZLIB::ZLIB)
  add_library(hyd::minizip ALIAS hyd_minizip)
  add_dependencies(hyd_windows_ready hyd_minizip)
endif()
