# The two commands a person needs: `make run` and `make test`; `make bench`
# measures, in an optimised build of its own.
BUILD ?= build
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# A line per step; make's own directory chatter is left out. Errors still
# come in full, as the compiler writes them.
BUILD_TOOL = cmake --build $(BUILD) -j $(JOBS)
QUIET = -- --no-print-directory -s

.PHONY: run test bench compare build configure deps clean

deps:
	@sh scripts/ensure-deps.sh

configure: deps
	@cmake -S . -B $(BUILD) >/dev/null

# Only the program: the tests are built by `make test`.
run: configure
	@$(BUILD_TOOL) --target tessera $(QUIET)
	@cd samples && ../$(BUILD)/tessera

build: configure
	@$(BUILD_TOOL) $(QUIET)

test: build
	@cd $(BUILD) && ctest --output-on-failure -j $(JOBS)

bench: deps
	@cmake -S . -B $(BUILD)-bench -DCMAKE_BUILD_TYPE=Release -DTESSERA_BENCH=ON >/dev/null
	@cmake --build $(BUILD)-bench -j $(JOBS)
	@status=0; for source in bench/*.cpp; do ./$(BUILD)-bench/$$(basename $$source .cpp) || status=1; done; exit $$status

# The full interpreter beside ansilove, cell by cell: generated pieces of
# every binary format it reads, then the corpus's ANSI pieces.
compare: build
	@python3 scripts/compare-generated-with-ansilove.py
	@python3 scripts/compare-with-ansilove.py full

clean:
	rm -rf $(BUILD) $(BUILD)-bench
