# Two entry points: `make run` builds and starts the viewer, `make test` builds
# and runs every test headless. Both install missing Debian packages first.
BUILD ?= build
WINDOWS_BUILD ?= build-windows
FUZZ_BUILD ?= build-fuzz
JOBS ?= $(shell nproc)
CMAKE_FLAGS ?= -DCMAKE_BUILD_TYPE=RelWithDebInfo $(if $(CI),-DTCM_WERROR=ON)
# The source of the libjpeg-turbo the Linux build links, fetched by the set-up
# and built for Windows.
DEPS_SOURCES ?= deps

.PHONY: deps configure linux build run test test-windows windows windows-configure \
	test-asan soak bench fuzz-build fuzz-smoke fuzz install package clean

deps:
	@bash scripts/install-deps.sh $(DEPS_SOURCES)

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja $(CMAKE_FLAGS) >/dev/null

# Both platforms: the Linux program with everything around it, and the
# Windows build (for now the shared floors and their tests).
build: linux windows

linux: configure
	@cmake --build $(BUILD) -j $(JOBS)

# Cross-built with mingw-w64 in its own build directory; its tests run under
# Wine, with a Wine prefix of their own inside it.
windows-configure: deps
	@cmake -S . -B $(WINDOWS_BUILD) -G Ninja --toolchain cmake/toolchains/mingw-w64-x86_64.cmake \
		-DTCM_JPEG_SOURCE_DIR=$(abspath $(DEPS_SOURCES))/libjpeg-turbo $(CMAKE_FLAGS) >/dev/null

windows: windows-configure
	@cmake --build $(WINDOWS_BUILD) -j $(JOBS)

# Without a display (a server, a container, a remote shell) the viewer runs
# on a private virtual display and leaves a screenshot of each view.
run: linux
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then ./$(BUILD)/tcm-viewer; \
	else bash scripts/screenshots.sh ./$(BUILD)/tcm-viewer $(BUILD)/screenshots; fi

# Linux's tests and fuzz runs, then the Windows tests under Wine.
test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)
	@$(MAKE) --no-print-directory fuzz-smoke
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

# The Windows tests alone.
test-windows: windows
	cd $(WINDOWS_BUILD) && ctest --output-on-failure -j $(JOBS)

# The load and soak test at full length: 10,000 view switches and 10,000
# scroll steps each way through the window (`make test` makes 1,000 of each),
# and the 50 MB pastes.
soak: linux
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen TCM_SOAK_COUNT=10000 ctest --output-on-failure -R Soak

# Every test of `make test` but the fuzz runs, once more on a build with
# AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer (a separate
# build directory). Any report ends the process that made it and so fails its
# test; leaks inside the system's libraries are suppressed by
# tests/sanitizers/lsan.supp. Too slow for every run: see the README.
ASAN_BUILD ?= build-asan
SANITIZER_ENV = \
	ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1 \
	UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
	LSAN_OPTIONS=suppressions=$(CURDIR)/tests/sanitizers/lsan.supp:print_suppressions=0
test-asan: deps
	@cmake -S . -B $(ASAN_BUILD) -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTCM_SANITIZE=address,undefined \
		$(if $(CI),-DTCM_WERROR=ON) >/dev/null
	@$(SANITIZER_ENV) cmake --build $(ASAN_BUILD) -j $(JOBS)
	cd $(ASAN_BUILD) && QT_QPA_PLATFORM=offscreen $(SANITIZER_ENV) ctest --output-on-failure -j $(JOBS)

# Installs the program, its desktop entry, AppStream data, icons and manual
# page under PREFIX (staged below DESTDIR when given).
PREFIX ?= /usr/local
install: linux
	DESTDIR=$(DESTDIR) cmake --install $(BUILD) --prefix $(PREFIX)

# The Debian package, tcm-viewer_<version>_<arch>.deb, in $(BUILD)/package.
package: linux
	cd $(BUILD) && cpack -G DEB -B package

# Speed, memory and start-up figures as ratios against references measured in
# the same run.
bench: linux
	./$(BUILD)/tests/bench/decode_bench content
	./$(BUILD)/tests/bench/view_memory_bench
	./$(BUILD)/tests/bench/scroll_bench
	./$(BUILD)/tests/bench/eye_click_bench
	bash tests/bench/startup_bench.sh ./$(BUILD)/tcm-viewer ./$(BUILD)/tests/bench/empty_window \
		./$(BUILD)/tests/bench/text_window ./$(BUILD)/tests/bench/startup_watch content/pictures/hand-chart.jpg
	QT_QPA_PLATFORM=offscreen ./$(BUILD)/tests/bench/deferred_work_bench
	bash tests/bench/memory_bench.sh ./$(BUILD)/tcm-viewer ./$(BUILD)/tests/bench/empty_window \
		./$(BUILD)/tests/bench/text_window ./$(BUILD)/src/ui/Unit1.stream content
	bash tests/bench/scroll_xvfb_bench.sh ./$(BUILD)/tests/bench/scroll_bench

# The readers of stored bytes under libFuzzer (a separate clang build).
fuzz-build: deps
	@CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTCM_FUZZ=ON >/dev/null
	@cmake --build $(FUZZ_BUILD) -j $(JOBS)

# Briefly, in the test flow.
fuzz-smoke: fuzz-build
	cd $(FUZZ_BUILD) && ctest --output-on-failure -j $(JOBS)

# At length: each target for FUZZ_SECONDS in turn; the corpora grow in FUZZ_WORK.
FUZZ_SECONDS ?= 600
FUZZ_WORK ?= $(FUZZ_BUILD)/fuzz-work
fuzz: fuzz-build
	bash tests/fuzz/long_run.sh $(FUZZ_BUILD) $(FUZZ_SECONDS) $(FUZZ_WORK)

clean:
	rm -rf $(BUILD) $(WINDOWS_BUILD) $(FUZZ_BUILD) $(ASAN_BUILD)
