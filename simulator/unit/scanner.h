#pragma once

#include <QString>

namespace sim {

/// The barcode scanner: a keyboard whose input device is a FIFO. The FIFO is held open for writing,
/// so that opening it for reading never blocks.
class Scanner
{
public:
    /// Throws Error if the FIFO cannot be made.
    explicit Scanner(const QString &device);
    ~Scanner();
    Q_DISABLE_COPY(Scanner)

    /// Types the text and Enter, and returns nothing. Types nothing and says why if a character has
    /// no key, if nobody has the device open, as a device drops what nobody reads, or if the text
    /// does not fit beside what is waiting to be read.
    QString type(const QString &text) const;
    /// How many bytes have been typed that nobody has read yet.
    int unread() const;
    /// Throws away what has been typed and not read.
    void drop() const;

private:
    bool isOpen() const;
    /// The FIFO opened anew, which with no reader fails for writing.
    int reopen(int flags) const;

    int m_descriptor;
};

} // namespace sim
