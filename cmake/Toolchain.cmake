set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")
set(CMAKE_CXX_FLAGS_DEBUG "-g1")
# A layer's objects need not wait for the layers below it to be archived.
set(CMAKE_OPTIMIZE_DEPENDENCIES ON)

# Thin archives name their objects instead of copying them.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcT <TARGET> <LINK_FLAGS> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
        CCACHE_DEPEND=1 ${CCACHE})
endif()

# Fused multiply-adds would make a battle's result depend on the processor. Forbidding the contraction is not enough:
# for a processor that has them, g++ still fuses a vectorised multiply with an alternating add and subtract. The battle's
# arithmetic is inlined from its headers into other targets, so every target goes without them. AVX-512 brings fused
# instructions of its own, which g++ uses even without FMA, so it goes too.
add_compile_options(-ffp-contract=off -ffunction-sections -fdata-sections)
# Nothing reads errno after arithmetic. With it, every square root tests its argument and keeps a call to the library
# for a negative one, which gives the instruction's result anyway; without it, a root is the one instruction.
add_compile_options(-fno-math-errno)
if(CMAKE_SYSTEM_PROCESSOR MATCHES "x86_64|AMD64|i.86")
    add_compile_options(-mno-fma -mno-fma4 -mno-avx512f)
endif()
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-overloaded-virtual)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    add_compile_options(-Wno-missing-designated-field-initializers "SHELL:-Xclang -fno-pch-timestamp")
    # Clang reports the insides of this standard library's stable_sort as deprecated.
    add_compile_options(-Wno-deprecated-declarations)
endif()

# The battle's rules are many small functions spread over many files, and the core's references and values stand under
# all of them; only the linker sees them together. Link-time optimisation of those two targets joins them (a battle
# takes about 4 % fewer instructions) for some ten to twenty seconds more on each link of a program that holds the
# battle; the whole game would gain little more for minutes a link. The optimiser keeps each function's instruction set
# and contraction setting, so a battle gives the same bytes as without it. On by default in clang's release builds.
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang AND CMAKE_BUILD_TYPE STREQUAL Release)
    set(lto_by_default ON)
else()
    set(lto_by_default OFF)
endif()
option(MQ_LTO "Optimise the targets marked LTO (the core and the battle) across their files when linking (clang)"
    ${lto_by_default})
if(MQ_LTO)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        message(FATAL_ERROR "MQ_LTO is made for clang.")
    endif()
    set(MQ_LTO_FLAGS -flto=full)
    add_link_options(-flto=full)
    # Debian's mold (1.10) aborts on an assertion in some of these links (the drill's); gold makes them all, and as
    # quickly, since the optimisation takes most of the time.
    set(linker gold)
else()
    set(linker mold)
endif()
add_link_options(-fuse-ld=${linker} LINKER:--gc-sections LINKER:--as-needed)

# Which way a branch of the battle mostly goes, and which of its calls are hot, is known only from play. With
# profile-guided optimisation the build compiles a copy of the battle that counts them, has a training program
# (tools/battle-training) play with that copy, and compiles the real battle with the counts: a recorded battle takes
# 9 % fewer instructions, a step of 60 units 5 %, of 200 units 2 %, of 500 as many as before. A battle gives the same
# bytes, since the counts change where code is laid out and inlined, never its arithmetic. On by default in clang's
# release builds where LLVM's profile tool and the compiler's profile runtime are installed; the battle is compiled
# twice, and the training runs for a second, whenever it changes.
set(MQ_PROFDATA_NAMES llvm-profdata)
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang)
    string(REGEX MATCH "^[0-9]+" clang_major ${CMAKE_CXX_COMPILER_VERSION})
    # The merged profile's format must be the one this compiler reads.
    set(MQ_PROFDATA_NAMES llvm-profdata-${clang_major} llvm-profdata)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.profile-${CMAKE_SYSTEM_PROCESSOR}.a
        OUTPUT_VARIABLE profile_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
endif()
find_program(MQ_PROFDATA NAMES ${MQ_PROFDATA_NAMES})
if(CMAKE_CXX_COMPILER_ID STREQUAL Clang AND CMAKE_BUILD_TYPE STREQUAL Release AND MQ_PROFDATA
   AND IS_ABSOLUTE "${profile_runtime}")
    set(pgo_by_default ON)
else()
    set(pgo_by_default OFF)
endif()
option(MQ_PGO "Compile the battle with the profile of a training run of it (clang)" ${pgo_by_default})
if(MQ_PGO)
    if(NOT CMAKE_CXX_COMPILER_ID STREQUAL Clang)
        message(FATAL_ERROR "MQ_PGO is made for clang.")
    endif()
    if(NOT MQ_PROFDATA)
        message(FATAL_ERROR "MQ_PGO needs llvm-profdata (Debian's llvm-${clang_major}).")
    endif()
    # A counting program run by hand, without LLVM_PROFILE_FILE, leaves its counts in the build, not where it ran.
    set(MQ_COUNTING_FLAGS -fprofile-generate=${CMAKE_BINARY_DIR}/profiles)
endif()

if(MQ_SANITIZE)
    add_compile_options(-Werror)
    # Every test is a process, and relocating the sanitizers' tables would be paid at each start.
    add_link_options(-no-pie)
    set(MQ_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize=vptr,function -fno-sanitize-recover=all)
    # At exit the leak check matches what it found against the suppressions frame by frame, and the first frame of
    # every stack is the allocator's. Linked into the program, that frame has the symboliser read the whole program's
    # symbols and line tables, half a second and more for each test; in the runtime's own small library, a few
    # hundredths. Fontconfig's leftovers, which the suppressions let pass, are there after every test that laid out text.
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libclang_rt.asan-${CMAKE_SYSTEM_PROCESSOR}.so
        OUTPUT_VARIABLE MQ_SANITIZER_RUNTIME OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(IS_ABSOLUTE "${MQ_SANITIZER_RUNTIME}")
        get_filename_component(MQ_SANITIZER_RUNTIME_DIR "${MQ_SANITIZER_RUNTIME}" DIRECTORY)
        set(MQ_SANITIZER_LINK_FLAGS -shared-libasan LINKER:-rpath,${MQ_SANITIZER_RUNTIME_DIR})
    endif()
endif()
