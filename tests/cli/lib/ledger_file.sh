# Sourced by the ledger scripts: write_ledger FILE ROWS [DATE] writes a ledger
# file of ROWS periods (53 weekly, 27 bi-weekly) with period 5 paid on DATE
# (2/2/2018 unless given), then the three trailer lines.
write_ledger() {
    local file="$1" rows="$2" date="${3:-2/2/2018}" i
    : > "$file"
    for ((i = 1; i <= rows; i++)); do
        if ((i == 5)); then
            printf '"%s",120.5,62,14.5,40\r\n10,5,0,0,0\r\n0,3.25,45,1000,812.34\r\n1.5,2,0,0\r\n' "$date" >> "$file"
        else
            printf '"",0,0,0,0\r\n0,0,0,0,0\r\n0,0,0,0,0\r\n0,0,0,0\r\n' >> "$file"
        fi
    done
    printf '120.5,62,14.5,40,10\r\n5,0,0,0,0\r\n3.25,45,1000,812.34,0\r\n' >> "$file"
}
