#pragma once

#include <cstring>
#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace TestSupport {

/// While alive, the calling thread is held to file permissions even when it runs as root: the
/// capabilities that bypass them leave its effective set. Tests of read-only folders need it,
/// since CI and these machines may run the tests as root.
class ScopedFilePermissionChecks
{
public:
    ScopedFilePermissionChecks()
    {
        m_header.version = _LINUX_CAPABILITY_VERSION_3;
        m_header.pid = 0;
        if (syscall(SYS_capget, &m_header, m_saved) != 0)
            return;
        __user_cap_data_struct reduced[2];
        std::memcpy(reduced, m_saved, sizeof reduced);
        reduced[0].effective &=
                ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH) | (1u << CAP_FOWNER));
        m_active = syscall(SYS_capset, &m_header, reduced) == 0;
    }

    ~ScopedFilePermissionChecks()
    {
        if (m_active)
            syscall(SYS_capset, &m_header, m_saved);
    }

    ScopedFilePermissionChecks(const ScopedFilePermissionChecks &) = delete;
    ScopedFilePermissionChecks &operator=(const ScopedFilePermissionChecks &) = delete;

private:
    __user_cap_header_struct m_header {};
    __user_cap_data_struct m_saved[2] {};
    bool m_active = false;
};

}
