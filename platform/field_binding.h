// The variable bound to a window field: read for display, written when the
// user completes an entry, a radio choice or a list.
//
// A FieldVar refers to a variable the caller owns (it must outlive the
// window): a text (std::string, FixedString<N>, char array), a number
// (double as REAL, int32_t LONG, int16_t SHORT, uint8_t BYTE, Decimal<P,D>),
// or a MemoryQueue for a list field. It converts between the variable and
// the field: texts as text, numbers as reals for display and as exact
// scaled values when stored.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/decimal.h"
#include "platform/fixed_string.h"
#include "platform/memory_queue.h"
#include "platform/real.h"

namespace platform {

class FieldVar {
 public:
  enum class Kind { kNone, kText, kNumber, kQueue };

  FieldVar() = default;
  FieldVar(std::string& text) : kind_(Kind::kText), type_(Type::kString), ptr_(&text) {}
  FieldVar(char* data, std::size_t size)
      : kind_(Kind::kText), type_(Type::kChars), ptr_(data), size_(size) {}
  template <std::size_t N>
  FieldVar(FixedString<N>& text) : FieldVar(text.s, N) {}
  template <std::size_t N>
  FieldVar(char (&text)[N]) : FieldVar(text, N) {}
  FieldVar(double& value) : kind_(Kind::kNumber), type_(Type::kDouble), ptr_(&value) {}
  FieldVar(int32_t& value) : kind_(Kind::kNumber), type_(Type::kLong), ptr_(&value) {}
  FieldVar(int16_t& value) : kind_(Kind::kNumber), type_(Type::kShort), ptr_(&value) {}
  FieldVar(uint8_t& value) : kind_(Kind::kNumber), type_(Type::kByte), ptr_(&value) {}
  template <int P, int D>
  FieldVar(Decimal<P, D>& value)
      : kind_(Kind::kNumber), type_(Type::kDecimal), ptr_(value.bcd), size_(P), places_(D) {}
  FieldVar(MemoryQueue& queue) : kind_(Kind::kQueue), type_(Type::kQueue), ptr_(&queue) {}

  Kind kind() const { return kind_; }
  bool bound() const { return kind_ != Kind::kNone; }

  // The variable as text: a text as stored (fixed texts with their trailing
  // blanks removed), a number as decimal text.
  std::string text() const;

  // Stores a text: fixed texts are blank-padded and cut to their size, a
  // std::string takes it as given. A number variable reads it as a decimal
  // number (refused, false, when it is none or does not fit).
  [[nodiscard]] bool set_text(std::string_view text);

  // The variable as a real (a text reads as a decimal number, else 0).
  Real number() const;

  // Stores `scaled` / 10^places. False, and the variable unchanged, when the
  // value does not fit it (too many digits for a DECIMAL, out of the range
  // of a whole-number type); a whole-number variable takes the whole part.
  [[nodiscard]] bool set_scaled(int64_t scaled, int places);

  // The bound queue of a list field (nullptr for any other variable).
  MemoryQueue* queue() const {
    return kind_ == Kind::kQueue ? static_cast<MemoryQueue*>(ptr_) : nullptr;
  }

 private:
  enum class Type { kNone, kString, kChars, kDouble, kLong, kShort, kByte, kDecimal, kQueue };
  Kind kind_ = Kind::kNone;
  Type type_ = Type::kNone;
  void* ptr_ = nullptr;
  std::size_t size_ = 0;  // chars: bytes; decimal: digits
  int places_ = 0;        // decimal: places
};

}  // namespace platform
