// The outcome of a storage or file-system operation: success, or a message naming the file.
#ifndef CORVANE_BASE_STORE_STATUS_H_
#define CORVANE_BASE_STORE_STATUS_H_

#include <string>
#include <utility>

namespace corvane {

class [[nodiscard]] StoreStatus {
 public:
  StoreStatus() = default;
  static StoreStatus Ok() { return StoreStatus(); }
  // `message` names the file and says what failed; it must not be empty.
  static StoreStatus Error(std::string message) {
    StoreStatus status;
    status.message_ = message.empty() ? std::string("unknown storage error") : std::move(message);
    return status;
  }

  bool ok() const { return message_.empty(); }
  explicit operator bool() const { return ok(); }
  const std::string& message() const { return message_; }

 private:
  std::string message_;
};

// A value and the status of the operation that gave it; `value` counts only when
// `status` is OK.
template <typename T>
struct [[nodiscard]] StoreResult {
  T value{};
  StoreStatus status;
};

}  // namespace corvane

#endif  // CORVANE_BASE_STORE_STATUS_H_
