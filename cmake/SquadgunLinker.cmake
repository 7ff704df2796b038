# The linker: lld where the toolchain has it (Debian's lld, which scripts/bootstrap.sh installs).
# Every test executable carries most of the game with its debug information; lld links those
# several times faster than the default linker, which on a small CI machine is minutes per tree.
include(CheckLinkerFlag)
check_linker_flag(CXX -fuse-ld=lld SQUADGUN_HAVE_LLD)
if(SQUADGUN_HAVE_LLD)
  add_link_options(-fuse-ld=lld)
endif()
