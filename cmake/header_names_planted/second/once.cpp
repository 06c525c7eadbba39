// the source of a header of the same stem, not a header: fine
