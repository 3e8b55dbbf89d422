#pragma once

// The authentication state codes the library reports through SigUserAuthState.
enum AuthStateCode : int {
    kClientTarnAddrErr = 0,
    kOfflineLogined = 1,
    kXmppProtcolBase = 107,
    kStreamConflict = 111,
    kStreamTimeout = 112,
    kStreamVersionError = 113,
    kStreamClosed = 114,
    kStreamErr = 115,
    kSaslAuthPasswordNotVerified = 116,
    kSaslAuthAccountNotExist = 117,
    kSaslAuthAccountInvalid = 118,
    kSaslAuthBizAccountAlreadyBinded = 120,
    kSaslTermAndPrivacyNotAccepted = 121,
    kSaslAuthFailed = 122,
    kResourceBindingFailed = 124,
    kUserIsNowOnline = 125,
    kUserDisconnected = 126,
    kXmppInternalError = 127,
};

// Online, or signed in while the service is out of reach.
inline bool IsSignedInAuthState(int code)
{
    return code == kUserIsNowOnline || code == kOfflineLogined;
}

// The service refused the account or its password: trying again as it is
// cannot succeed, the user must sign in anew.
inline bool IsRefusedSignInAuthState(int code)
{
    return code == kSaslAuthPasswordNotVerified || code == kSaslAuthAccountNotExist ||
           code == kSaslAuthAccountInvalid || code == kSaslAuthFailed;
}
