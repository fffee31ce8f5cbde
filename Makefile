# The two commands of the README. Both install what is missing first.
BUILD ?= build
JOBS ?= $(shell nproc)

.PHONY: run test build setup clean fuzz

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
	rm -rf $(BUILD) $(FUZZ_BUILD)

# Builds the fuzz targets with clang (address and undefined-behaviour
# sanitizers) in their own folder and runs each for FUZZ_SECONDS. New inputs
# collect under $(FUZZ_BUILD)/corpus (a target without reproducers starts from
# its seeds alone); an input that finds a fault is written
# to $(FUZZ_BUILD)/artifacts and the run stops there.
FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 180
FUZZ_TARGETS = numtext points rating startup corrupt_db odd_value pony_test upgrade bill_pdf text_checks

fuzz:
	bash tools/setup.sh --fuzz
	CC=clang CXX=clang++ cmake -S . -B $(FUZZ_BUILD) -G Ninja -DTOLLWISE_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target appdata $(addsuffix _fuzz,$(FUZZ_TARGETS))
	for t in $(FUZZ_TARGETS); do \
	  mkdir -p $(FUZZ_BUILD)/corpus/$$t $(FUZZ_BUILD)/artifacts/$$t && \
	  TOLLWISE_APP_DIR=$(CURDIR)/$(FUZZ_BUILD)/app $(FUZZ_BUILD)/fuzz/$${t}_fuzz \
	    -max_total_time=$(FUZZ_SECONDS) -timeout=10 -rss_limit_mb=4096 -print_final_stats=1 \
	    -artifact_prefix=$(FUZZ_BUILD)/artifacts/$$t/ \
	    $(FUZZ_BUILD)/corpus/$$t fuzz/corpus/$$t \
	    $$([ -d fuzz/reproducers/$$t ] && echo fuzz/reproducers/$$t) || exit 1; \
	done
