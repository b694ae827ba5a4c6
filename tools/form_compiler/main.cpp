// tcm-formc: compiles a text form into the binary component stream the
// viewer embeds.

#include "form_compiler/depfile.h"
#include "form_compiler/form_compiler.h"
#include "form_text/form_error.h"

#include <fstream>
#include <iterator>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

// Printed to stdout for -h or --help, and to stderr after an argument error.
constexpr const char* kUsage =
    "usage: tcm-formc INPUT.form OUTPUT.stream [--depfile FILE] [--methods Name1,Name2,... | --published-file FILE]\n"
    "                 [--no-vocabulary]\n"
    "  --depfile FILE   write a Make-style depfile naming the form and every file it includes\n"
    "  --methods LIST   handler methods of the form; handler properties must name one of them\n"
    "  --published-file FILE  what the window class publishes, as tcm-list-published lists it: the\n"
    "                   description must be of that class, bind every field to a control of its class,\n"
    "                   create no control without a field, and name only its handlers\n"
    "  --no-vocabulary  accept any class and property (still checks syntax and object names)\n";

// An empty depfile or publishedFile means that option was not given.
struct Arguments {
    std::string input;
    std::string output;
    std::string depfile;
    std::string publishedFile;
    tcm::tools::ValidationOptions validation;
};

// Empty items are dropped, so "A,,B," gives A and B. An empty list still sets methods, but with no
// names in it, so the validator then refuses every handler.
std::vector<std::string> splitCommas(std::string_view list)
{
    std::vector<std::string> out;
    while (!list.empty()) {
        const std::size_t comma = list.find(',');
        const std::string_view item = list.substr(0, comma);
        if (!item.empty())
            out.emplace_back(item);
        // When no comma remains, the whole rest is consumed and the loop ends.
        list.remove_prefix(comma == std::string_view::npos ? list.size() : comma + 1);
    }
    return out;
}

std::string readText(const std::string& path)
{
    // Binary mode passes the bytes through unchanged, including line ends.
    std::ifstream in(path, std::ios::binary);
    if (!in)
        throw std::runtime_error("cannot read '" + path + "'");
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Accepts "--name VALUE" and "--name=VALUE".
bool optionValue(std::string_view arg, std::string_view name, int& i, int argc, char** argv, std::string& value)
{
    if (arg == name) {
        // The spaced form consumes the next argument and moves i past it. It throws when no
        // argument is left.
        if (i + 1 >= argc)
            throw std::runtime_error(std::string(name) + " needs a value");
        value = argv[++i];
        return true;
    }
    // "--depfile=" yields an empty value, which then counts as the option not given.
    if (arg.size() > name.size() && arg.starts_with(name) && arg[name.size()] == '=') {
        value = std::string(arg.substr(name.size() + 1));
        return true;
    }
    return false;
}

std::optional<Arguments> parseArguments(int argc, char** argv)
{
    Arguments a;
    std::vector<std::string> positional;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        std::string value;
        // Help returns at once, even if later arguments are bad; any bad argument before it has
        // already thrown.
        if (arg == "-h" || arg == "--help")
            return std::nullopt;
        if (optionValue(arg, "--depfile", i, argc, argv, value))
            a.depfile = value;
        else if (optionValue(arg, "--methods", i, argc, argv, value))
            a.validation.methods = splitCommas(value);
        else if (optionValue(arg, "--published-file", i, argc, argv, value))
            a.publishedFile = value;
        else if (arg == "--no-vocabulary")
            a.validation.useVocabulary = false;
        else if (arg.starts_with("--"))
            throw std::runtime_error("unknown option " + std::string(arg));
        else
            positional.emplace_back(arg);
    }
    // Exactly two plain arguments are needed, taken in order as input and output.
    if (positional.size() != 2)
        throw std::runtime_error("expected an input and an output file");
    a.input = positional[0];
    a.output = positional[1];
    return a;
}

void writeFile(const std::string& path, const char* data, std::size_t size)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(data, static_cast<std::streamsize>(size));
    // If the file failed to open, write and close do nothing and leave the stream failed, so the
    // single check after close covers opening, writing and flushing.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write '" + path + "'");
}

}  // namespace

int main(int argc, char** argv)
{
    std::optional<Arguments> args;
    try {
        args = parseArguments(argc, argv);
        if (!args) {
            std::cout << kUsage;
            return 0;
        }
    } catch (const std::exception& e) {
        std::cerr << "tcm-formc: " << e.what() << "\n" << kUsage;
        // Exit code 2 marks bad arguments, 1 a failed compile or write, and 0 success or help.
        return 2;
    }

    try {
        // The listing is read before compiling, so a bad listing stops the run before any output
        // exists.
        if (!args->publishedFile.empty())
            args->validation.published =
                tcm::tools::readPublishedListing(readText(args->publishedFile), args->publishedFile);
        const tcm::tools::CompiledForm compiled = tcm::tools::compileFormFile(args->input, args->validation);
        // The stream is written before the depfile, so a depfile is produced only when a stream
        // was written.
        writeFile(args->output, reinterpret_cast<const char*>(compiled.stream.data()), compiled.stream.size());
        if (!args->depfile.empty()) {
            const std::string text = tcm::tools::makeDepfile(args->output, compiled.dependencies);
            writeFile(args->depfile, text.data(), text.size());
        }
    } catch (const tcm::tools::FormError& e) {
        // FormError messages are printed without the tool's prefix, unlike other failures.
        std::cerr << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "tcm-formc: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
