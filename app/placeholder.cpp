// Keeps the library non-empty until the app sources arrive.
