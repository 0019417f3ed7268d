// Steel, bolt and profile lists of the joint data module, and the bolt steel in force.

#include "joints/modulo_uniones.hpp"

namespace joints {

void TMiDM1::InicializaDatos(std::string&) {}
void TMiDM1::CreaListaAceros() {}
void TMiDM1::CreaListaTornillos() {}
void TMiDM1::CargaTablaPerfiles(const std::string&, const std::string&, std::string&, int,
                                const std::string&) {}
void TMiDM1::LeeTablaPerfiles(TArchivoTexto&, const std::string&, std::string&, int,
                              const std::string&) {}
void TMiDM1::AsignaAceroTornillos() {}

}  // namespace joints
