# Sourced by ./drill and ./run-tests: installs what a new Debian machine lacks.
DRILL_PACKAGES="cmake g++ make pkg-config libncurses-dev libasound2-dev libgtest-dev libvterm-dev"

drill_need_packages() {
    local missing=""
    for pkg in $DRILL_PACKAGES "$@"; do
        dpkg -s "$pkg" >/dev/null 2>&1 || missing="$missing $pkg"
    done
    [ -z "$missing" ] && return 0
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing:$missing" >&2
        DEBIAN_FRONTEND=noninteractive apt-get update -qq >/dev/null &&
            DEBIAN_FRONTEND=noninteractive apt-get install -y -qq $missing >/dev/null || {
                echo "apt-get could not install:$missing" >&2
                return 1
            }
    else
        echo "Missing packages. Install them with:" >&2
        echo "  sudo apt-get install -y$missing" >&2
        return 1
    fi
}
