#pragma once
// Makes a file unreadable for as long as it lives. Tests often run as root,
// for whom permissions alone stop nothing: then the capabilities that let
// root read and write any file are also lowered, for the calling thread only,
// and raised again at the end.

#include <QFile>
#include <QString>

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

class ArquivoIlegivel {
public:
    explicit ArquivoIlegivel(QString path) : path_(std::move(path)) {
        permissoes_ = QFile::permissions(path_);
        QFile::setPermissions(path_, QFileDevice::Permissions());
        if (geteuid() != 0) return;
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        if (syscall(SYS_capget, &header, salvas_) != 0) return;
        __user_cap_data_struct baixas[2] = {salvas_[0], salvas_[1]};
        baixas[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        baixadas_ = syscall(SYS_capset, &header, baixas) == 0;
    }
    ~ArquivoIlegivel() {
        if (baixadas_) {
            __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
            syscall(SYS_capset, &header, salvas_);
        }
        QFile::setPermissions(path_, permissoes_);
    }
    ArquivoIlegivel(const ArquivoIlegivel&) = delete;
    ArquivoIlegivel& operator=(const ArquivoIlegivel&) = delete;

    // Whether the file really cannot be opened now.
    bool ilegivel() const {
        QFile f(path_);
        return !f.open(QIODevice::ReadOnly);
    }

private:
    QString path_;
    QFileDevice::Permissions permissoes_;
    __user_cap_data_struct salvas_[2]{};
    bool baixadas_ = false;
};
