#pragma once

#include <QTemporaryDir>

#include <gmock/gmock.h>

#include <string>
#include <string_view>

void PrintTo(const QString& Text, std::ostream* Stream);

/// A folder of real files that goes with the test. Names are relative to it.
class TSandbox
{
public:
    TSandbox();
    ~TSandbox();

    QString Path(const QString& Name = {}) const;

    // These create missing parent folders and return the full path.
    QString Write(const QString& Name, std::string_view Content = {}) const;
    QString WriteScript(const QString& Name, const std::string& Commands) const;
    QString Folder(const QString& Name) const;
    QString Link(const QString& Name, const QString& Target) const;
    QString Fifo(const QString& Name) const;

    /// "<missing>" when there is no such file.
    std::string Read(const QString& Name) const;
    QStringList Names(const QString& Folder = {}) const;
    void SetMode(const QString& Name, unsigned Mode) const;
    unsigned Mode(const QString& Name) const;

private:
    QString Prepare(const QString& Name) const;

    QTemporaryDir FRoot;
};

/// While it lives, permission bits bind the process even when the tests run as root.
class TOrdinaryUser
{
public:
    static constexpr unsigned Id = 65534;

    TOrdinaryUser();
    ~TOrdinaryUser();

private:
    bool FWasRoot;
};

/// Sets an environment variable while it lives.
class TScopedVariable
{
public:
    TScopedVariable(const char* Name, const QString& Value);
    ~TScopedVariable();

private:
    const char* FName;
    QByteArray FOld;
};
