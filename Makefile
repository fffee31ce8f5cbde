# The two commands of the README. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build setup clean

run: build
	TOLLWISE_APP_DIR=$(CURDIR)/$(BUILD)/app $(BUILD)/src/app/tollwise

test: build
	cd $(BUILD) && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j $(JOBS)

build: setup
	cmake -S . -B $(BUILD) -G Ninja
	cmake --build $(BUILD) -j $(JOBS)

setup:
	bash tools/setup.sh

clean:
	rm -rf $(BUILD)
