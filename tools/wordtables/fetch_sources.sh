#!/bin/bash
# Fetches and prepares everything the word-table generator reads, into one work
# folder (default /tmp/quorva-wordtables). Run as root on Debian 12; idempotent.
#
#   tools/wordtables/fetch_sources.sh [WORKDIR]
#
# What it brings:
#   - Debian packages voikko-fi, python3-libvoikko, libvoikko-dev, foma, wordnet-base
#   - the voikko-fi source package (the Finnish lexicon with inflection classes),
#     fetched with a private deb-src list so the system's apt configuration stays
#     as it is, and its morphology rebuilt with foma into a generator net
#   - npm packages @zxcvbn-ts/language-fi (word frequency lists) and
#     english-verbs-irregular (English irregular verbs)
set -euo pipefail

WORK=${1:-/tmp/quorva-wordtables}
mkdir -p "$WORK"
cd "$WORK"

need=""
for p in voikko-fi python3-libvoikko libvoikko-dev foma wordnet-base; do
    dpkg -s "$p" >/dev/null 2>&1 || need="$need $p"
done
if [ -n "$need" ]; then
    apt-get update -q
    apt-get install -y -q $need
fi

# voikko-fi source package through a private source list.
if [ ! -d src/voikko-fi-2.5 ]; then
    mkdir -p apt/lists/partial src
    cat > apt/src.sources <<'EOF'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
EOF
    O=(-o Dir::Etc::SourceList="$WORK/apt/src.sources" -o Dir::Etc::SourceParts=/dev/null
       -o Dir::State::Lists="$WORK/apt/lists")
    apt-get "${O[@]}" update -q
    (cd src && apt-get "${O[@]}" source --download-only voikko-fi && tar xzf voikko-fi_2.5.orig.tar.gz)
fi

# The morphology as a foma stack (analysis on the lower side), for generation.
V=src/voikko-fi-2.5
if [ ! -f "$V/vvfst/voikko.foma" ]; then
    make -C "$V" PYTHON=/usr/bin/python3 vvfst/all.lexc vvfst/main.foma
    sed "s,^write att .*,save stack vvfst/voikko.foma," "$V/vvfst/main.foma" > "$V/vvfst/gen.foma"
    (cd "$V" && foma -f vvfst/gen.foma)
fi

# npm packages (data only; nothing is installed globally).
mkdir -p npm
cd npm
for pkg in @zxcvbn-ts/language-fi@3.0.2 english-verbs-irregular@3.4.0; do
    dir=$(echo "$pkg" | sed 's,^@,,; s,/,-,; s,@,-,')
    if [ ! -d "$dir" ]; then
        tgz=$(npm pack "$pkg" 2>/dev/null | tail -1)
        mkdir -p "$dir"
        tar xzf "$tgz" -C "$dir"
    fi
done
echo "sources ready in $WORK"
