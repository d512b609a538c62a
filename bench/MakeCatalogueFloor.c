/* The floor of MakeCatalogue: what no tool can do without, reading the header
   once and writing the three finished tables with one write() each into new
   files. The finished tables are read in first, untimed; the time of the rest
   is printed in seconds.
     makecatalogue_floor HEADER OUTDIR NAMES METHODS PROPS */
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

enum { kTables = 3 };

static char* ReadWhole(const char* path, size_t* size)
{
    int fd = open(path, O_RDONLY);
    struct stat status;
    if (fd < 0 || fstat(fd, &status) != 0)
        return NULL;
    char* bytes = malloc((size_t)status.st_size + 1);
    size_t done = 0;
    while (bytes != NULL && done < (size_t)status.st_size) {
        ssize_t got = read(fd, bytes + done, (size_t)status.st_size - done);
        if (got <= 0)
            break;
        done += (size_t)got;
    }
    close(fd);
    *size = done;
    return bytes;
}

static double Now(void)
{
    struct timespec now;
    clock_gettime(CLOCK_MONOTONIC, &now);
    return (double)now.tv_sec + (double)now.tv_nsec / 1e9;
}

int main(int argc, char** argv)
{
    if (argc != 3 + kTables) {
        fprintf(stderr, "usage: makecatalogue_floor HEADER OUTDIR NAMES METHODS PROPS\n");
        return 2;
    }
    char* tables[kTables];
    size_t sizes[kTables];
    for (int i = 0; i < kTables; ++i)
        if ((tables[i] = ReadWhole(argv[3 + i], &sizes[i])) == NULL)
            return 1;
    const double start = Now();
    size_t headerSize = 0;
    char* header = ReadWhole(argv[1], &headerSize);
    if (header == NULL)
        return 1;
    for (int i = 0; i < kTables; ++i) {
        const char* name = strrchr(argv[3 + i], '/');
        char path[4096];
        snprintf(path, sizeof path, "%s/%s", argv[2], name != NULL ? name + 1 : argv[3 + i]);
        int fd = open(path, O_WRONLY | O_CREAT | O_EXCL, 0666);
        if (fd < 0 || write(fd, tables[i], sizes[i]) != (ssize_t)sizes[i] || close(fd) != 0)
            return 1;
    }
    printf("%.6f\n", Now() - start);
    free(header);
    return 0;
}
