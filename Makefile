# Thin front over the CMake presets. Every target first installs what the machine lacks.
JOBS ?= $(shell n=$$(nproc); echo $$(( n > 8 ? 8 : n )))
SOURCES = git ls-files '*.cpp' '*.h'

.PHONY: all deps build test sanitize run bench pictures format format-check clean
all: build

deps:
	@tools/install-deps.sh

build: deps
	@cmake --preset default >/dev/null
	@tools/refresh-autogen.sh build
	@cmake --build --preset default -j $(JOBS)

test: build
	@ctest --preset default -j $(JOBS)

sanitize: deps
	@cmake --preset sanitize >/dev/null
	@tools/refresh-autogen.sh build/sanitize
	@cmake --build --preset sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS)

run: build
	@build/bin/coolload calc examples/office.clproj

# The page pictures and click maps, written anew from their sources.
pictures: build
	@build/bin/make-pictures resources/pictures/*.pic resources/pictures

bench: deps
	@cmake --preset release >/dev/null
	@tools/refresh-autogen.sh build/release
	@cmake --build --preset release -j $(JOBS)
	@build/release/bin/coolload-bench

format: deps
	@$(SOURCES) | xargs -r clang-format -i

format-check: deps
	@$(SOURCES) | xargs -r clang-format --dry-run -Werror

clean:
	@rm -rf build
