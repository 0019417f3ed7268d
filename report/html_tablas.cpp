// Writers of grids as tab-separated text and HTML pages.
