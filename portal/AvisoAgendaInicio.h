#pragma once
// The start-up reminder of the portal: each of the logged-in user's agenda
// entries marked for notification whose day has come is offered, in key
// order, and shown on Yes. It changes nothing: an entry is offered again at
// every start until its mark is cleared or it is deleted.
namespace portal {
void AvisoAgendaInicio();
}
