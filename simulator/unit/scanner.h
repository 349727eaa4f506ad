#pragma once

#include <QString>

namespace sim {

/// The barcode scanner: a keyboard whose input device is a FIFO. The FIFO is held open, so that
/// opening it for reading never blocks.
class Scanner
{
public:
    /// Throws Error if the FIFO cannot be made.
    explicit Scanner(const QString &device);
    ~Scanner();
    Q_DISABLE_COPY(Scanner)

    /// Types the text and Enter. Types nothing and returns false if a character has no key, or if
    /// too much is waiting to be read.
    bool type(const QString &text) const;

private:
    int m_descriptor;
};

} // namespace sim
