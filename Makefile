# Thin driver over CMake: every target first installs the Debian packages that are missing.
BUILD_DIR    := build
SANITIZE_DIR := build-sanitize
FUZZ_DIR     := build-fuzz
WEB_DIR      := build-web
FUZZ_SECONDS ?= 60
JOBS         ?= $(shell nproc)
# make run WEB_ADDRESS=www.example.bg puts another web address at the head of the caption.
WEB_ADDRESS  ?=
SETTINGS     := $(if $(WEB_ADDRESS),-DVORNALIT_WEB_ADDRESS=$(WEB_ADDRESS))
# The program builds hardened, with the flags that Debian builds its own packages with.
debian_flags  = $$(DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get $(1))
HARDENING    := -DCMAKE_CXX_FLAGS="$(call debian_flags,CPPFLAGS) $(call debian_flags,CXXFLAGS)" \
                -DCMAKE_EXE_LINKER_FLAGS="$(call debian_flags,LDFLAGS)" -DVORNALIT_HARDENED=ON
# A tree that exists keeps the generator it was made with; a new one is made for Ninja.
generator     = $(if $(wildcard $(1)/CMakeCache.txt),,-G Ninja)
# Debian's python3, which has Selenium.
PYTHON       ?= /usr/bin/python3

.PHONY: all packages build web run test bench fuzz deb dist translations translations-check clean

all: build

packages: node_modules/.package-lock.json
	@tools/install-packages.sh debian-packages.txt

# The page's auditing tools, from package-lock.json; installed again only when it changes.
node_modules/.package-lock.json: package.json package-lock.json
	@tools/install-packages.sh debian-packages.txt
	npm ci --no-audit --no-fund

build: packages
	cmake -S . -B $(BUILD_DIR) $(call generator,$(BUILD_DIR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(HARDENING) $(SETTINGS) $(CONFIGURE)
	cmake --build $(BUILD_DIR) -j $(JOBS)

# The page, $(WEB_DIR)/vornalit.html: the same core compiled to WebAssembly with emscripten.
web: packages
	emcmake cmake -S . -B $(WEB_DIR) $(call generator,$(WEB_DIR)) -DCMAKE_BUILD_TYPE=MinSizeRel $(SETTINGS) $(CONFIGURE)
	cmake --build $(WEB_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/vornalit

# The catalogues first, in seconds: a translator sees every fault of every catalogue in one run.
translations-check: packages
	PYTHON=$(PYTHON) tests/unit/translations_check.sh

test: CONFIGURE := -DBUILD_TESTING=ON
test: translations-check build web
	cmake -S . -B $(SANITIZE_DIR) $(call generator,$(SANITIZE_DIR)) -DCMAKE_BUILD_TYPE=Debug -DBUILD_TESTING=ON -DVORNALIT_SANITIZE=ON
	cmake --build $(SANITIZE_DIR) -j $(JOBS)
	ctest --test-dir $(SANITIZE_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)
	ctest --test-dir $(WEB_DIR) --output-on-failure -j $(JOBS)

bench: CONFIGURE := -DVORNALIT_BENCHMARKS=ON
bench: build web
	$(BUILD_DIR)/bench/core_bench
	$(BUILD_DIR)/bench/presets_bench
	$(PYTHON) bench/startup_bench.py $(BUILD_DIR)/vornalit $(BUILD_DIR)/bench/bare_window
	$(BUILD_DIR)/bench/zoom_bench
	emcmake cmake -S . -B $(WEB_DIR)-en $(call generator,$(WEB_DIR)-en) -DCMAKE_BUILD_TYPE=MinSizeRel -DVORNALIT_LANGUAGES=en
	cmake --build $(WEB_DIR)-en -j $(JOBS) --target page
	$(PYTHON) bench/page_bench.py $(WEB_DIR)/vornalit.html $(WEB_DIR)-en/vornalit.html

fuzz: packages
	CXX=clang++ cmake -S . -B $(FUZZ_DIR) $(call generator,$(FUZZ_DIR)) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVORNALIT_FUZZ=ON
	cmake --build $(FUZZ_DIR) -j $(JOBS) --target tick_fuzz
	mkdir -p $(FUZZ_DIR)/corpus
	$(FUZZ_DIR)/fuzz/tick_fuzz -max_total_time=$(FUZZ_SECONDS) $(FUZZ_DIR)/corpus

# After the code's texts change: the template of the catalogues anew, and every catalogue merged
# with it, its new texts left for its translator.
translations: packages
	tools/extract_texts.sh po/vornalit.pot
	for code in $$(grep -v '^#' po/LINGUAS); do msgmerge --quiet --update --backup=none po/$$code.po po/vornalit.pot; done

deb: build
	cmake --build $(BUILD_DIR) --target deb

# The release folder, $(BUILD_DIR)/dist: the source tarball, the page, the package, SHA256SUMS,
# and the pictures for the web site that the AppStream metadata shows.
dist: deb web
	tools/make_dist.sh $(BUILD_DIR) $(WEB_DIR)
	$(PYTHON) tools/take_screenshots.py $(BUILD_DIR)/vornalit $(WEB_DIR)/vornalit.html $(BUILD_DIR)/dist/screenshots

clean:
	rm -rf $(BUILD_DIR) $(SANITIZE_DIR) $(FUZZ_DIR) $(WEB_DIR) $(WEB_DIR)-en
