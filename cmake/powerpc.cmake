# 32-bit big-endian PowerPC, as AmigaOS 4 has. The programs run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR powerpc)
set(CMAKE_C_COMPILER powerpc-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER powerpc-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-ppc)
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)

# These of the host's headers suit any processor; the rest must stay out of sight.
set(portable_headers ${CMAKE_BINARY_DIR}/portable-headers)
file(MAKE_DIRECTORY ${portable_headers})
foreach(folder GL GLES2 KHR stb)
  file(CREATE_LINK /usr/include/${folder} ${portable_headers}/${folder} SYMBOLIC)
endforeach()
set(CMAKE_CXX_STANDARD_INCLUDE_DIRECTORIES ${portable_headers})
