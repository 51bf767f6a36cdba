# Shared by scripts/run and scripts/test: installs the Debian packages the build needs (only
# those that are missing) and configures and builds one build folder.

# Installed without "Recommends", so every package the build links against is named here:
# Qt Charts needs Qt's OpenGL module (libqt6opengl6-dev), the Swedish collation links SQLite
# itself (libsqlite3-dev), and libxlsxwriter's pkg-config file asks for zlib (zlib1g-dev).
# Printouts are laid out in Courier New; Liberation Mono has its metrics (fonts-liberation2).
# The printing tests read the report files back with standard readers: pdftotext and pdftohtml
# (poppler-utils), unrtf, unzip and xmllint (libxml2-utils).
# The research export's tests read its tables back as researchers do, with pandas.read_csv
# (python3-pandas).
# The window tests run again under a Swedish and an American locale (package locales), so that a
# number formatted with the system's group or decimal separator shows as a failure.
# The manual's Markdown pages become HTML with cmark-gfm (the CommonMark reference converter with
# its table extension); a test opens the installed pages in headless Chromium (chromium), as a
# reader's browser shows them.
# Qt's own texts (the file dialog, the standard buttons) are translated by translation files of
# our own, compiled at build time by lrelease from Qt's translation tools (qt6-l10n-tools).
# The desktop entry and the AppStream data are checked by their own validators (desktop-file-utils,
# appstream); scripts/package builds the Debian package with CPack, which finds the library
# dependencies with dpkg-shlibdeps (dpkg-dev) and the executables with file.
VELMORA_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-charts-dev libqt6opengl6-dev
                  libqt6sql6-sqlite libsqlite3-dev libxlsxwriter-dev zlib1g-dev libgl1-mesa-dev
                  xvfb xauth fonts-dejavu-core fonts-liberation2 python3
                  poppler-utils unrtf unzip libxml2-utils locales python3-pandas
                  desktop-file-utils appstream dpkg-dev file cmark-gfm chromium qt6-l10n-tools)

install_missing_packages() {
    local missing=()
    for p in "${VELMORA_PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    if [ ${#missing[@]} -gt 0 ]; then
        echo "Installerar: ${missing[*]}"
        if [ "$(id -u)" -ne 0 ]; then
            echo "Paketen saknas och kan bara installeras som root (apt-get install ${missing[*]})." >&2
            exit 1
        fi
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# The locales the window tests run under besides C; generated only when one is missing.
VELMORA_TEST_LOCALES=(sv_SE.UTF-8 en_US.UTF-8)

generate_test_locales() {
    local missing=()
    for l in "${VELMORA_TEST_LOCALES[@]}"; do
        # locale -a lists "sv_SE.utf8" for "sv_SE.UTF-8".
        locale -a 2>/dev/null | grep -qix "${l%%.*}.utf8" || missing+=("$l")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    if [ "$(id -u)" -ne 0 ]; then
        echo "Språkinställningarna ${missing[*]} saknas och kan bara skapas som root (locale-gen)." >&2
        exit 1
    fi
    for l in "${missing[@]}"; do
        # Enable the line "sv_SE.UTF-8 UTF-8", commented or absent.
        if grep -q "^# *$l UTF-8" /etc/locale.gen; then
            sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
        elif ! grep -q "^$l UTF-8" /etc/locale.gen; then
            echo "$l UTF-8" >>/etc/locale.gen
        fi
    done
    locale-gen
}

# build_folder DIR [extra cmake arguments...]
build_folder() {
    local dir="$1"
    shift
    cmake -S "$VELMORA_ROOT" -B "$dir" -G Ninja "$@" >/dev/null
    cmake --build "$dir" -- -j"$(nproc)"
}
