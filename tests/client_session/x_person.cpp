#include "client_session/x_person.h"

#include <QThread>

#include <vector>

namespace client_session {

namespace {

// The US layout by kernel key number: the unshifted and the shifted character of each key.
struct KeyPair {
    int key;
    char plain;
    char shifted;
};
constexpr KeyPair kLayout[] = {
    {2, '1', '!'},  {3, '2', '@'},  {4, '3', '#'},  {5, '4', '$'},  {6, '5', '%'},   {7, '6', '^'},
    {8, '7', '&'},  {9, '8', '*'},  {10, '9', '('}, {11, '0', ')'}, {12, '-', '_'},  {13, '=', '+'},
    {16, 'q', 'Q'}, {17, 'w', 'W'}, {18, 'e', 'E'}, {19, 'r', 'R'}, {20, 't', 'T'},  {21, 'y', 'Y'},
    {22, 'u', 'U'}, {23, 'i', 'I'}, {24, 'o', 'O'}, {25, 'p', 'P'}, {26, '[', '{'},  {27, ']', '}'},
    {30, 'a', 'A'}, {31, 's', 'S'}, {32, 'd', 'D'}, {33, 'f', 'F'}, {34, 'g', 'G'},  {35, 'h', 'H'},
    {36, 'j', 'J'}, {37, 'k', 'K'}, {38, 'l', 'L'}, {39, ';', ':'}, {40, '\'', '"'}, {41, '`', '~'},
    {43, '\\', '|'}, {44, 'z', 'Z'}, {45, 'x', 'X'}, {46, 'c', 'C'}, {47, 'v', 'V'}, {48, 'b', 'B'},
    {49, 'n', 'N'}, {50, 'm', 'M'}, {51, ',', '<'}, {52, '.', '>'}, {53, '/', '?'},  {57, ' ', ' '},
};

// A hand's pace: the client sees separate events, as from a keyboard.
void gap(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

} // namespace

XPerson::XPerson(const QString &display)
    : m_input(display)
{
}

std::pair<int, bool> XPerson::keyOf(QChar c)
{
    for (const KeyPair &pair : kLayout) {
        if (c == QLatin1Char(pair.plain)) {
            return {pair.key, false};
        }
        if (c == QLatin1Char(pair.shifted)) {
            return {pair.key, true};
        }
    }
    return {0, false};
}

void XPerson::moveTo(QPoint at)
{
    m_input.moveTo(at.x(), at.y());
    gap(30);
}

void XPerson::click(QPoint at, int button)
{
    moveTo(at);
    m_input.button(button, true);
    gap(10);
    m_input.button(button, false);
    gap(60);
}

void XPerson::doubleClick(QPoint at)
{
    moveTo(at);
    for (int i = 0; i < 2; ++i) {
        m_input.button(1, true);
        gap(10);
        m_input.button(1, false);
        gap(40);
    }
    gap(40);
}

void XPerson::scroll(QPoint at, int notches)
{
    moveTo(at);
    const int button = notches < 0 ? 4 : 5;
    for (int i = 0; i < std::abs(notches); ++i) {
        m_input.button(button, true);
        m_input.button(button, false);
        gap(15);
    }
}

bool XPerson::type(const QString &text)
{
    std::vector<std::pair<int, bool>> strokes;
    for (const QChar c : text) {
        const auto stroke = keyOf(c);
        if (stroke.first == 0) {
            return false;
        }
        strokes.push_back(stroke);
    }
    for (const auto &[key, shift] : strokes) {
        if (shift) {
            m_input.key(keys::leftShift, true);
        }
        m_input.key(key, true);
        m_input.key(key, false);
        if (shift) {
            m_input.key(keys::leftShift, false);
        }
        gap(12);
    }
    return true;
}

void XPerson::chord(std::initializer_list<int> keyNumbers)
{
    for (const int key : keyNumbers) {
        m_input.key(key, true);
        gap(10);
    }
    for (auto it = std::rbegin(keyNumbers); it != std::rend(keyNumbers); ++it) {
        m_input.key(*it, false);
        gap(10);
    }
    gap(40);
}

} // namespace client_session
