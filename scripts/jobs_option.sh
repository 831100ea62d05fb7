# Sourced by the scripts whose one option is the number of jobs: sets `jobs`
# from -j N, --jobs N or --jobs=N (default: the number of cores), answers -h
# and --help with the script's `usage`, and refuses anything else with it.
# Usage: parse_jobs_option NAME "$@"
parse_jobs_option() {
    local name=$1
    shift
    jobs=$(nproc)
    while [ $# -gt 0 ]; do
        case "$1" in
            -h|--help) usage; exit 0 ;;
            -j|--jobs) [ $# -ge 2 ] || { echo "$name: $1 needs a value" >&2; usage >&2; exit 2; }
                       jobs=$2; shift ;;
            --jobs=*) jobs=${1#--jobs=} ;;
            *) echo "$name: unknown option $1" >&2; usage >&2; exit 2 ;;
        esac
        shift
    done
    case "$jobs" in ''|0|*[!0-9]*) echo "$name: --jobs takes a whole number above 0" >&2; usage >&2; exit 2 ;; esac
}
