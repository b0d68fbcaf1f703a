# The two entry points: `make play` and `make test`. Both install what a fresh Debian machine lacks.
DEBIAN_PACKAGES := cmake g++ make libbox2d-dev nlohmann-json3-dev \
	libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libimgui-dev \
	libcairo2-dev libjpeg-dev fonts-dejavu-core libgtest-dev libgmock-dev libbenchmark-dev python3
PRESET ?= release
JOBS ?= $(shell nproc)
BUILD := build/$(PRESET)
GAME := $(BUILD)/apps/kelvo-bubble
SUDO := $(shell [ "$$(id -u)" -eq 0 ] || echo sudo)

.PHONY: play test build deps configure clean

# In a window when there is a display (the game itself falls back to headless when the display cannot
# be opened); without one, the autoplayer plays the first levels headless and prints a line for each.
AUTOPLAY ?= 1-5
SEED ?= 1
play: build
	@if [ -n "$$DISPLAY$$WAYLAND_DISPLAY" ]; then $(GAME) $(ARGS); \
	else $(GAME) --headless --autoplay $(AUTOPLAY) --seed $(SEED) $(ARGS); fi

test: build
	ctest --preset $(PRESET)

build: configure
	cmake --build --preset $(PRESET) -j $(JOBS)

configure: deps
	cmake --preset $(PRESET) > /dev/null

# Only the packages that are missing are installed, so this is quick once the machine is set up.
deps:
	@missing=$$(for p in $(DEBIAN_PACKAGES); do \
		dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q 'install ok installed' || echo $$p; done); \
	if [ -n "$$missing" ]; then \
		echo "installing:" $$missing; \
		$(SUDO) apt-get update -qq && \
		DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq --no-install-recommends $$missing; \
	fi

clean:
	rm -rf build
