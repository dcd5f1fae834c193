/*
 * Defines the exception that carries a numbered code from the place that refuses an operation to
 * Runtime::runHandler().
 */
#pragma once

#include <QString>

#include <exception>

namespace Forms {

// What a refused operation throws. Runtime::runHandler() reports it and ends the program.
class RuntimeError final : public std::exception
{
public:
    // Users see these numbers in the error box, so renumbering a code changes the message as well
    // as the program.
    enum Code {
        InvalidCall = 5,
        Overflow = 6,
        TypeMismatch = 13,
        ObjectNotSet = 91,
        InvalidPropertyValue = 380,
        CannotCreateControl = 429,
        NoSuchMember = 438,
        WrongArgumentCount = 450,
        InvalidResource = 481,
        InvalidWindowHandle = 1400,
    };

    explicit RuntimeError(Code code);

    [[nodiscard]] Code number() const { return m_code; }
    [[nodiscard]] QString description() const;
    [[nodiscard]] const char* what() const noexcept override;

private:
    Code m_code;
};

} // namespace Forms
