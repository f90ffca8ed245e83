#pragma once

#include <QString>

#include <stdexcept>

/// An error whose message is fit to show to the user.
class Exception : public std::runtime_error
{
public:
    explicit Exception(const QString& Message) : std::runtime_error(Message.toStdString()) {}
};
