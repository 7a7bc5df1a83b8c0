# Thin front over the CMake presets. Every target first installs what the machine lacks.
JOBS ?= $(shell n=$$(nproc); echo $$(( n > 8 ? 8 : n )))
SOURCES = git ls-files '*.cpp' '*.h'

.PHONY: all deps build test sanitize tsan fuzz tidy run screenshots bench pictures format format-check clean
all: build

deps:
	@tools/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@tools/refresh-autogen.sh build
	@cmake --build --preset default -j $(JOBS)

# The tests on real weather files take COOLLOAD_WEATHER_DIR, else ../shared/weather where it is
# there; each skipped test says why.
test: build
	@tools/run-tests.sh build default $(JOBS)

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@tools/refresh-autogen.sh build/sanitize
	@cmake --build --preset sanitize -j $(JOBS)
	@tools/run-tests.sh build/sanitize sanitize $(JOBS)

# The calculation under ThreadSanitizer (build/tsan): the tests of the kernel, the records and the host,
# and a calculation of a generated building of 1,000 rooms on 8 threads. Only what they need is built.
tsan: deps
	@cmake --preset tsan >/dev/null
	@tools/refresh-autogen.sh build/tsan
	@cmake --build --preset tsan -j $(JOBS) --target test_kernel test_data test_host coolload KXKL make-building
	@tools/run-tsan.sh build/tsan

# The libFuzzer targets (clang 16, AddressSanitizer and UBSan, build/fuzz), each run for
# FUZZ_SECONDS on its seeds; FUZZERS names some of them (e.g. FUZZERS="weather layouts"), and
# FUZZ_JOBS=N runs N of them side by side.
FUZZ_SECONDS ?= 60
FUZZERS ?=
fuzz: deps
	@cmake --preset fuzz >/dev/null
	@tools/refresh-autogen.sh build/fuzz
	@cmake --build --preset fuzz --target fuzzers -j $(JOBS)
	@FUZZ_JOBS=$(or $(FUZZ_JOBS),1) tests/fuzz/run-fuzzers.sh build/fuzz $(FUZZ_SECONDS) $(FUZZERS)

# The includes against the link lists, then clang-tidy with the checks of .clang-tidy over the
# build's sources, or those below FOLDERS (e.g. FOLDERS="src/shading src/support"); it fails on any
# finding.
FOLDERS ?=
tidy: build
	@tools/check-layers.py
	@tools/run-tidy.sh build $(JOBS) $(FOLDERS)

# The example office: in the window where there is a display, else its results.
run: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then build/bin/coolload examples/office.clproj; \
	else build/bin/coolload calc examples/office.clproj; fi

# A picture of each page, tab and dialog, from every test that draws one (COOLLOAD_SCREENSHOT_DIR or
# COOLLOAD_PICTURES names its folder), in build/screenshots/
# and, at twice the scale, in build/screenshots/scale2/ (the example office's windows are among them).
screenshots: build
	@mkdir -p build/screenshots/scale2
	@COOLLOAD_SCREENSHOT_DIR=$(CURDIR)/build/screenshots COOLLOAD_PICTURES=$(CURDIR)/build/screenshots \
		QT_QPA_PLATFORM=offscreen \
		ctest --preset default -j $(JOBS) --output-on-failure >/dev/null
	@COOLLOAD_SCREENSHOT_DIR=$(CURDIR)/build/screenshots/scale2 COOLLOAD_PICTURES=$(CURDIR)/build/screenshots/scale2 \
		QT_SCALE_FACTOR=2 QT_QPA_PLATFORM=offscreen \
		ctest --preset default -j $(JOBS) >/dev/null || echo "some tests fail at twice the scale"
	@ls build/screenshots build/screenshots/scale2

# The page pictures and click maps, written anew from their sources.
pictures: build
	@build/bin/make-pictures resources/pictures/*.pic resources/pictures

# The benchmarks (build/release), the weather files from ../shared/weather when COOLLOAD_WEATHER_DIR
# names none; COOLLOAD_BENCH_THREADS sets the threads of a calculation (default: one per core).
bench: deps
	@cmake --preset release >/dev/null
	@tools/refresh-autogen.sh build/release
	@cmake --build --preset release -j $(JOBS)
	@if [ -z "$$COOLLOAD_WEATHER_DIR" ] && [ -d ../shared/weather ]; then \
		export COOLLOAD_WEATHER_DIR=$$(cd ../shared/weather && pwd); fi; \
		build/release/bin/coolload-bench

format: deps
	@$(SOURCES) | xargs -r clang-format -i

format-check: deps
	@$(SOURCES) | xargs -r clang-format --dry-run -Werror

clean:
	@rm -rf build
