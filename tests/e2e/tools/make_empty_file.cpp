// Test tool of the end-to-end tests: creates one of the program's keyed
// files empty, in a folder, through the program's own declarations.
//
//   make_empty_file <SAYINGS|SETUPS|WHATIF|DRAVDATA> <folder>
//
// An existing file of that name is replaced.
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string_view>

#include "frame/records.h"
#include "platform/file_errors.h"

namespace {

int Fail(const char* what) {
  std::fprintf(stderr, "make_empty_file: %s\n", what);
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: make_empty_file <SAYINGS|SETUPS|WHATIF|DRAVDATA> <folder>");
  const std::string_view label = argv[1];
  const platform::RecordDeclaration* declaration = nullptr;
  for (const platform::RecordDeclaration* d :
       {&drav::SayingsDeclaration, &drav::SetupsDeclaration, &drav::WhatIfDeclaration,
        &drav::DravDataDeclaration}) {
    if (d->label == label) declaration = d;
  }
  if (declaration == nullptr) return Fail("no such file");
  if (::chdir(argv[2]) != 0) return Fail("cannot enter the folder");

  platform::RecordDeclaration creatable = *declaration;
  creatable.create = true;  // DRAVDATA's declaration has no CREATE
  std::error_code ignored;  // a file that is not there needs no removing
  std::filesystem::remove(creatable.file_name, ignored);
  std::byte scratch[512] = {};
  if (creatable.record_size > sizeof scratch) return Fail("record too large");
  platform::KeyedFile file(creatable, std::span<std::byte>(scratch, creatable.record_size));
  if (file.create() != 0) return Fail(platform::error_text().c_str());
  return 0;
}
