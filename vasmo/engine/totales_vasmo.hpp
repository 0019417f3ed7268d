#pragma once
// Totals at the end of the calculation: the increments that every time block of the step-by-step
// run appends to <job>.REA (support reactions) and <job>.ESF (bar-section forces) are added over
// all blocks and written to <job>.rat and <job>.eft. <job> is TituloObra; the model is read anew.
//
// The blocks are found by the layout of the step-by-step heads (17 lines up to the first block's
// values, 3 lines between blocks, one line after each bar of <job>.ESF). A file whose head or block
// separators do not follow that layout (the Trost run writes pass titles between its blocks) is
// refused with a message and the request ends (Detencion); nothing is written. A missing result
// file or an unreadable value ends the request with the platform's I/O error (ErrorES).

// Writes <job>.rat: the summed reactions Ne, Ve, Me of every support.
void suma_reacciones_totales();
// Writes <job>.eft: the summed forces Ne, Ve, Me, Mg of the three sections of every bar.
void suma_esfuerzos_totales();
