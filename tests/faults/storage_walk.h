// The storage faults of a walk over one operation of the program.
//
// The operation runs once without a fault, and the storage calls it makes
// are counted by kind: opens, writes and syncs of the keyed files (through
// FaultyVfs) and of the text files (through FaultyFiles). The walk then
// tries one fault for every call k of every kind, in two flavours (the disk
// is full, ENOSPC; the disk fails, EIO) and two durations: passing (call k
// alone fails) and lasting (call k and every later one fail until the fault
// is lifted, as on a disk that stays full).
//
//   StorageFaults faults({"DATAFILE.$$$"});   // before the keyed files open
//   ... a clean run ...
//   for (const StorageFault& fault : FaultsOf(faults.Counts())) {
//     SCOPED_TRACE(fault.Describe());
//     faults.Arm(fault);  ... the run ...  faults.Disarm();
//   }
//
// A run goes through the program's own windows with a DialogResponder, and
// its outcome is a RunOutcome.
#pragma once

#include <sqlite3.h>

#include <array>
#include <cerrno>
#include <exception>
#include <functional>
#include <string>
#include <vector>

#include "dialog_responder.h"
#include "faulty_files.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/virtual_screen.h"
#include "support/faulty_vfs.h"

namespace drav_test {

struct Flavour {
  const char* name;
  int errno_value;
  // What a report of it says: the program's error text, or the system's
  // where a report names the system's reason.
  std::vector<std::string> texts;
};
inline const Flavour kDiskFull{
    "ENOSPC", ENOSPC, {"Insufficient Disk Space", "No space left on device"}};
inline const Flavour kDiskFailure{"EIO", EIO, {"Write Fault", "Input/output error"}};

enum class Store { kKeyedFiles, kTextFiles };
enum class Call { kOpen, kWrite, kSync };
inline constexpr std::array<Call, 3> kCalls = {Call::kOpen, Call::kWrite, Call::kSync};

// Calls of each kind (indexed by Call) made on each store.
struct CallCounts {
  std::array<int, 3> keyed{};
  std::array<int, 3> text{};
};

struct StorageFault {
  Store store = Store::kKeyedFiles;
  Call call = Call::kWrite;
  int k = 0;  // the k-th call of its kind (from 0) is the first to fail
  const Flavour* flavour = &kDiskFull;
  bool lasting = false;

  // The texts a report of this fault may show. SQLite passes a full disk on
  // a write on as such, but the system's reason of any other failed call
  // only as far as errno still holds it when SQLite asks, so such a keyed
  // file failure may be reported in either flavour's words.
  std::vector<std::string> ReportTexts() const {
    if (store == Store::kTextFiles || (call == Call::kWrite && flavour == &kDiskFull)) {
      return flavour->texts;
    }
    std::vector<std::string> texts = kDiskFull.texts;
    texts.insert(texts.end(), kDiskFailure.texts.begin(), kDiskFailure.texts.end());
    return texts;
  }

  std::string Describe() const {
    static const char* const kCallNames[] = {"open", "write", "sync"};
    return std::string(store == Store::kKeyedFiles ? "keyed-file " : "text-file ") +
           kCallNames[static_cast<int>(call)] + " " + std::to_string(k) + " fails with " +
           flavour->name + (lasting ? ", and every later one" : ", only it");
  }
};

// Every fault of the walk over an operation that made `counts` calls.
inline std::vector<StorageFault> FaultsOf(const CallCounts& counts) {
  std::vector<StorageFault> faults;
  for (Store store : {Store::kKeyedFiles, Store::kTextFiles}) {
    const std::array<int, 3>& made = store == Store::kKeyedFiles ? counts.keyed : counts.text;
    for (Call call : kCalls) {
      for (int k = 0; k < made[static_cast<int>(call)]; ++k) {
        for (const Flavour* flavour : {&kDiskFull, &kDiskFailure}) {
          for (bool lasting : {false, true}) faults.push_back({store, call, k, flavour, lasting});
        }
      }
    }
  }
  return faults;
}

// Both shims; construct it before the keyed files are opened (their SQLite
// connections are made through FaultyVfs) and close them before it ends.
class StorageFaults {
 public:
  explicit StorageFaults(std::vector<std::string> text_files) : files_(std::move(text_files)) {}

  void Arm(const StorageFault& fault) {
    const int times = fault.lasting ? FaultyVfs::kUntilDisarmed : 1;
    const int errno_value = fault.flavour->errno_value;
    if (fault.store == Store::kTextFiles) {
      files_.arm(ToFileOperation(fault.call), fault.k, errno_value, times);
      return;
    }
    // The codes SQLite's own system layer gives for a failed call.
    switch (fault.call) {
      case Call::kOpen:
        vfs_.arm(VfsOperation::kOpen, fault.k, SQLITE_CANTOPEN, times, errno_value);
        break;
      case Call::kWrite:
        vfs_.arm(VfsOperation::kWrite, fault.k,
                 errno_value == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE, times, errno_value);
        break;
      case Call::kSync:
        vfs_.arm(VfsOperation::kSync, fault.k, SQLITE_IOERR_FSYNC, times, errno_value);
        break;
    }
  }
  void Disarm() {
    vfs_.disarm();
    files_.disarm();
  }
  void ResetCounts() {
    vfs_.reset_counts();
    files_.reset_counts();
  }
  CallCounts Counts() const {
    CallCounts counts;
    counts.keyed = {vfs_.count(VfsOperation::kOpen), vfs_.count(VfsOperation::kWrite),
                    vfs_.count(VfsOperation::kSync)};
    for (Call call : kCalls) {
      counts.text[static_cast<int>(call)] = files_.count(ToFileOperation(call));
    }
    return counts;
  }
  // Calls failed since the counts were reset.
  int Failures() const { return vfs_.failures() + files_.failures(); }

 private:
  static FileOperation ToFileOperation(Call call) {
    switch (call) {
      case Call::kOpen: return FileOperation::kOpen;
      case Call::kWrite: return FileOperation::kWrite;
      case Call::kSync: return FileOperation::kSync;
    }
    return FileOperation::kWrite;
  }

  FaultyVfs vfs_;
  FaultyFiles files_;
};

// How one run of a procedure ended, with every dialog it showed.
struct RunOutcome {
  bool ended = false;  // the procedure returned (it neither stuck nor threw)
  std::string problem;
  std::vector<std::string> dialogs;

  // Some dialog shows `text`.
  bool Showed(const std::string& text) const {
    for (const std::string& shown : dialogs) {
      if (shown.find(text) != std::string::npos) return true;
    }
    return false;
  }
  // Some dialog reports `fault` with its text.
  bool Reported(const StorageFault& fault) const {
    for (const std::string& text : fault.ReportTexts()) {
      if (Showed(text)) return true;
    }
    return false;
  }
  // Some dialog reports a storage failure of any kind.
  bool ReportedAnyFailure() const {
    for (const Flavour* flavour : {&kDiskFull, &kDiskFailure}) {
      for (const std::string& text : flavour->texts) {
        if (Showed(text)) return true;
      }
    }
    return false;
  }
};

// Runs `procedure` on a fresh virtual screen, its input from a
// DialogResponder playing `script`.
inline RunOutcome RunProcedure(const std::vector<platform::KeyCode>& script,
                               const std::function<void()>& procedure) {
  platform::VirtualScreen screen;
  DialogResponder responder(screen, script);
  platform::ScreenSession session(screen, responder, screen);
  RunOutcome outcome;
  try {
    procedure();
    outcome.ended = true;
  } catch (const std::exception& e) {
    outcome.problem = e.what();
  }
  outcome.dialogs = responder.dialogs();
  return outcome;
}

// The keys that type `text` and complete the field with Enter.
inline void TypeEntry(std::vector<platform::KeyCode>& script, std::string_view text) {
  for (char c : text) script.push_back(static_cast<platform::KeyCode>(c));
  script.push_back(platform::kEnterKey);
}

}  // namespace drav_test
